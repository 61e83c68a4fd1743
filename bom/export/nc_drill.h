#pragma once
// The NC drill file: every drilled pad and via of the first page in Excellon form, one tool per
// hole diameter in ascending order of its key, declared in the header with its diameter, centres
// in thousandths of an inch from the page origin, snapped to the view's fine grid.
#include <optional>
#include <string>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;

// The file's text (CR LF lines), or nothing when no pad has a hole. Without a view the centres
// are not snapped and the first page's origin is used.
std::optional<std::string> NcDrillText(TAfxDocument& doc, const TAfxDocumentView* view);
// Writes the file, or shows why not: no holes ("No drill holes were found on the circuit.
// Export cancelled."; no file is made) or a failed write. Answers whether the file was written.
bool WriteNcDrill(const std::string& path, TAfxDocument& doc);

} // namespace tsx
