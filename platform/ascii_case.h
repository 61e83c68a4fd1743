#pragma once
// Comparing library titles, file names and symbol IDs without regard to case, as the libraries
// and the supplier database do: upper-casing a to z only (other bytes compare as they are).
#include <string>

namespace tsx {

std::string UpperCaseKey(const std::string& text);
// Negative, 0 or positive, as a comes before, equals or follows b.
int CompareIgnoringCase(const std::string& a, const std::string& b);

} // namespace tsx
