#pragma once
// Which tip the Tip of the Day window shows next: kept for the run and in the user INI (key
// TipIndex of the section named after the program), so that the tips go on from one run to the
// next.
#include <cstdint>

namespace tsx {

constexpr const char* TipIndexKey = "TipIndex";

// The number of the next tip, 0..LastTipNumber.
extern int16_t TipIndex;

// Reads the number from the user INI; a missing one, or one outside 0..LastTipNumber, reads as 0.
void LoadTipIndex();
// The number of the tip to show now. Moves TipIndex on (after the last tip comes the first) and
// writes it to the user INI at once when that file passes its write test; otherwise the tips
// still go on for the run.
int TakeNextTip();

} // namespace tsx
