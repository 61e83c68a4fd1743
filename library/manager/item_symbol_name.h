#pragma once
// The symbol ID that names a library item: that of the first component symbol on the document's
// page, empty when it has none.
#include <string>

namespace tsx {

class TAfxDocument;

std::string FirstSymbolIdOf(const TAfxDocument& document);

} // namespace tsx
