/*
 * Checks typed number text character by character without converting it, so size and range remain
 * the caller's concern. Both checks report failures through the same error box before returning
 * false.
 */
#include "framework/app/number_fields.h"

#include "framework/app/message_box.h"

#include <algorithm>

namespace tsx {

namespace {
bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}
} // namespace

bool ValidateWholeNumber(const std::string& text, const std::string& fieldName)
{
  // The empty test is needed because all_of is true for an empty text.
  if (!text.empty() && std::all_of(text.begin(), text.end(), IsDigit)) return true;
  ShowInvalidNumber(fieldName);
  return false;
}

bool ValidateDecimalNumber(const std::string& text, const std::string& fieldName)
{
  const bool onlyDigitsAndPoints =
      std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; });
  // "5." and ".5" pass; "1.2.3" and "-5" do not.
  const bool valid = !text.empty() && text != "." && onlyDigitsAndPoints &&
                     std::count(text.begin(), text.end(), '.') <= 1;
  if (!valid) ShowInvalidNumber(fieldName);
  return valid;
}

void ShowInvalidNumber(const std::string& fieldName)
{
  ShowMessageBox("Invalid " + fieldName + ". Please enter a valid number.", mkError, mbCancel);
}

} // namespace tsx
