/*
 * Converts text between Windows-1252 bytes and Unicode through one table for 0x80-0x9F; the other
 * bytes equal their code points. ByteOf is the reverse look-up for both functions that produce
 * bytes. NativeTextToString writes an escape where ByteOf finds no byte and MessageToQString
 * undoes it, so the two must agree on the marker, the hex digits and the closing ';'.
 */
#include "platform/text_codec.h"

#include <QList>

#include <array>
#include <cctype>
#include <cstdio>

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

// Begins a character of native text that Windows-1252 lacks, inside a message.
constexpr unsigned char NativeEscape = 0x81;
constexpr uint MaxCodePoint = 0x10FFFF;

} // namespace

QString StringToQString(const std::string& bytes)
{
  QString out;
  out.reserve(qsizetype(bytes.size()));
  for (const char ch : bytes) {
    // Plain char may be signed, and a negative value would index outside the table.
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

std::string NativeTextToString(const std::string& native)
{
  std::string out;
  out.reserve(native.size());
  for (const uint c : QString::fromStdString(native).toUcs4()) {
    const char b = ByteOf(c);
    // ByteOf also answers '?' for failure, so the code point tells a real one apart. U+0081 is
    // escaped too, since its byte would look like a marker.
    if ((b != '?' || c == '?') && static_cast<unsigned char>(b) != NativeEscape) {
      out.push_back(b);
      continue;
    }
    char hex[12];
    std::snprintf(hex, sizeof hex, "%X;", c);
    out.push_back(char(NativeEscape));
    out += hex;
  }
  return out;
}

QString MessageToQString(const std::string& message)
{
  QString out;
  out.reserve(qsizetype(message.size()));
  size_t plain = 0; // start of the Windows-1252 text not yet taken
  for (size_t i = 0; i < message.size(); ++i) {
    if (static_cast<unsigned char>(message[i]) != NativeEscape) continue;
    // Up to six hex digits and ';'; anything else is the byte itself.
    uint c = 0;
    size_t j = i + 1;
    for (; j < message.size() && j - i <= 6; ++j) {
      const char d = message[j];
      if (!std::isxdigit(static_cast<unsigned char>(d))) break;
      c = c * 16 + uint(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
    }
    // A failed match leaves plain where it was, so the marker byte goes out later with the text
    // around it. Six digits can reach FFFFFF, hence the range test.
    if (j == i + 1 || j >= message.size() || message[j] != ';' || c > MaxCodePoint) continue;
    out += StringToQString(message.substr(plain, i - plain));
    const char32_t code = c;
    out += QString::fromUcs4(&code, 1);
    // With 'a', 0x81, "4E2D;" and 'b', the marker is at 1 and ';' at 6, so plain becomes 7 and the
    // scan resumes at 'b'.
    i = j;
    plain = j + 1;
  }
  out += StringToQString(message.substr(plain));
  return out;
}

} // namespace tsx
