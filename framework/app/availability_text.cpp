#include "framework/app/availability_text.h"

#include <algorithm>

namespace tsx {

namespace {

constexpr char On = '1', Off = '0', Dash = '-';

bool IsDigit(char c)
{
  return c == On || c == Off;
}

bool IsSeparator(const std::vector<bool>& separators, size_t i)
{
  return i < separators.size() && separators[i];
}

} // namespace

std::string AvailabilityText(bool hasWhole, bool whole, const std::vector<bool>& items)
{
  std::string text;
  if (hasWhole) {
    text += whole ? On : Off;
    text += Dash;
  }
  for (bool available : items)
    text += available ? On : Off;
  return text;
}

TAvailability ReadAvailabilityText(const std::string& text, bool hasWhole, size_t itemCount,
                                   const std::vector<bool>& separators)
{
  TAvailability result;
  result.Items.assign(itemCount, true);
  size_t at = 0;
  const bool prefixed = text.size() >= 2 && IsDigit(text[0]) && text[1] == Dash;
  if (hasWhole) {
    if (text.empty()) return result;
    // A first character that is no digit leaves nothing sound to read.
    if (!IsDigit(text[0])) return result;
    result.Whole = text[0] == On;
    if (!prefixed) return result;
    at = 2;
  } else if (prefixed) {
    at = 2;
  }
  const std::string digits = text.substr(std::min(at, text.size()));

  // The items that take a digit: every item, or only the buttons when the string holds one digit
  // per button (a toolbar string from settings that kept no separators).
  std::vector<size_t> takers;
  size_t buttons = 0;
  for (size_t i = 0; i < itemCount; ++i)
    buttons += !IsSeparator(separators, i);
  const bool buttonsOnly = buttons != itemCount && digits.size() == buttons;
  for (size_t i = 0; i < itemCount; ++i)
    if (!buttonsOnly || !IsSeparator(separators, i)) takers.push_back(i);

  for (size_t k = 0; k < takers.size() && k < digits.size(); ++k) {
    if (!IsDigit(digits[k])) break;
    const size_t item = takers[k];
    if (!IsSeparator(separators, item)) result.Items[item] = digits[k] == On;
  }
  return result;
}

} // namespace tsx
