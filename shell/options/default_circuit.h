#pragma once
// Options > Customize > Default Circuit...: the active circuit becomes DEFAULT.ZQZ, which every
// new circuit starts from. The old file stays until the new one is complete.
#include <cstdint>

namespace tsx {

constexpr int32_t DefaultCircuitHelp = 1507;

// After the options password and the question, the active document written to DEFAULT.ZQZ in
// the program folder; a failed write keeps the old file, says so and reports no success.
void UpdateDefaultCircuit();

} // namespace tsx
