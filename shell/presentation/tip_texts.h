#pragma once
// The tips of the Tip of the Day window: fixed texts numbered 0 to LastTipNumber, in Windows-1252.
// A tip of two paragraphs holds two line feeds between them.
#include <string>

namespace tsx {

constexpr int LastTipNumber = 69;

// The tip of that number; empty outside 0..LastTipNumber.
std::string GetTipText(int number);

} // namespace tsx
