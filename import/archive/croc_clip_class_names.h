#pragma once
// The class names a circuit archive's new-class records carry, by class id. The class id is also
// the part kind code the rest of the import uses.
#include <string>

namespace tsx {

constexpr int CrocClipClassCount = 184; // ids run from 1 to this

// The ids the archive reader itself acts on.
constexpr int CrocClipCircuitId = 1;
constexpr int CrocClipPartId = 2;
constexpr int CrocClipSerializeHackId = 112;

// Empty for an unnamed or out-of-range id.
std::string CrocClipClassName(int id);
// The id whose table name equals name exactly; 0 when none does.
int FindCrocClipClassId(const std::string& name);

} // namespace tsx
