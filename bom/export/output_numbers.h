#pragma once
// The number forms of the drill file and the CAD/CAM text: document units (1/36 mm) as
// thousandths of an inch rounded to tens, written with at least five digits.
#include <cstdint>
#include <string>

namespace tsx {

// Document units to ten-thousandths of an inch, truncating toward zero in 32 bits.
int32_t CadCamUnits(int16_t v);
// "01000" for 914 units, "-00100" for -91: no sign for positive values.
std::string DrillNumber(int32_t v);
// "+01000" for 914 units: DrillNumber's steps with the sign always written.
std::string CadCamCoordinate(int32_t v);
// A length already in thousandths: 25 gives "+00030", 35 gives "+00040".
std::string CadCamLength(int32_t v);

} // namespace tsx
