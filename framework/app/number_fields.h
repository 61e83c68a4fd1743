#pragma once
// Checks of number fields in dialogs; a bad entry is reported to the user by name.
#include <string>

namespace tsx {

// True for a non-empty text of the digits 0 to 9 only (no sign, no spaces); otherwise the field
// is reported and the answer is false.
bool ValidateWholeNumber(const std::string& text, const std::string& fieldName);
// True for a non-empty text of digits with at most one '.', other than "." alone.
bool ValidateDecimalNumber(const std::string& text, const std::string& fieldName);
// "Invalid <field name>. Please enter a valid number." as an error box with Cancel.
void ShowInvalidNumber(const std::string& fieldName);

} // namespace tsx
