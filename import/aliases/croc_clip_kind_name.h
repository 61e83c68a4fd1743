#pragma once
// The built-in display names of the circuit part kinds, by class id.
#include <string>

namespace tsx {

// Empty for an id that names no part kind.
std::string CrocClipKindName(int classId);

} // namespace tsx
