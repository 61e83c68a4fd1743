#pragma once
// An item's document as a library stores it: exactly the record the document file writer makes.
#include <cstdint>
#include <vector>

namespace tsx {

class TAfxDocument;

// The document's record, with the active view's settings when it shows the document (as a save
// takes them).
std::vector<uint8_t> DocumentRecordBytes(TAfxDocument& document);

} // namespace tsx
