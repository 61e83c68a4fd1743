/*
 * Converts text to and from the form in which menus read "&", one byte at a time. UTF-8 is
 * unaffected, since no multi-byte character contains that byte.
 */
#include "framework/app/menu_text.h"

#include <algorithm>

namespace tsx {

std::string DoubleAmpersands(const std::string& text)
{
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string StripAmpersands(const std::string& text)
{
  std::string out = text;
  out.erase(std::remove(out.begin(), out.end(), '&'), out.end());
  return out;
}

std::string StripAccelerators(const std::string& text)
{
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      // Skips the second of a pair, so "R&&D" gives "R&D" where StripAmpersands gives "RD".
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

} // namespace tsx
