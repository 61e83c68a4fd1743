/*
 * Folds case one byte at a time, to build keys and to order two strings without copying either.
 */
#include "platform/ascii_case.h"

namespace tsx {

namespace {
unsigned char Upper(char c)
{
  return c >= 'a' && c <= 'z' ? (unsigned char)(c - 'a' + 'A') : (unsigned char)c;
}
} // namespace

std::string UpperCaseKey(const std::string& text)
{
  std::string out = text;
  for (char& c : out)
    c = char(Upper(c));
  return out;
}

int CompareIgnoringCase(const std::string& a, const std::string& b)
{
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = Upper(a[i]), y = Upper(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // Equal over the shorter length: the shorter comes first, so "ab" precedes "ABC".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace tsx
