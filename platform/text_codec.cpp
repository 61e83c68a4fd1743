#include "platform/text_codec.h"

#include <QList>

#include <array>

namespace tsx {

namespace {

// Characters of bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteOf(uint c)
{
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return char(0x80 + i);
  return '?';
}

} // namespace

QString StringToQString(const std::string& bytes)
{
  QString out;
  out.reserve(qsizetype(bytes.size()));
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    out.append(QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b)));
  }
  return out;
}

std::string QStringToString(const QString& text)
{
  std::string out;
  out.reserve(size_t(text.size()));
  for (const uint c : text.toUcs4())
    out.push_back(ByteOf(c));
  return out;
}

} // namespace tsx
