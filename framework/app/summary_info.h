#pragma once
// The summary dialog of a document, as the document asks for it. The user interface installs the
// dialog; without it nothing is shown and nothing changes.
#include <functional>
#include <string>

namespace tsx {

class TAfxDocument;

using TSummaryInfoHandler = std::function<void(TAfxDocument& doc, const std::string& caption)>;
// Returns the previous handler.
TSummaryInfoHandler SetSummaryInfoHandler(TSummaryInfoHandler handler);

// Runs the dialog for the document; an empty caption gives "Summary Info". On OK the three texts
// are stored with SetSummary, which marks the document modified.
void ShowSummaryInfo(TAfxDocument& doc, const std::string& caption);

} // namespace tsx
