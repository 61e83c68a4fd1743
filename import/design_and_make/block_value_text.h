#pragma once
// The value texts a system block's parameters give its resistors and capacitors: ohms and farads
// written with the unit prefix the parts list uses ("4.7K", "4.7\xB5F"). Texts are Windows-1252.
#include <string>

namespace tsx {

// A text that is not a number counts as this many ohms or farads.
constexpr double BlockValueWhenNotANumber = 10000;

// "470", "4.7K", "1M".
std::string ResistanceText(const std::string& text);
// "4.7nF", "4.7\xB5F", "4.7mF", "2F".
std::string CapacitanceText(const std::string& text);

} // namespace tsx
