/*
 * Moves single bytes and length-prefixed texts between memory and a stream. The scrambled
 * functions go through the plain ones, which check the transfer, and take the key from the
 * stream's position.
 */
#include "import/exchange/scrambled_bytes.h"
#include "platform/byte_stream.h"

#include <algorithm>

namespace tsx {

uint8_t ReadPlainByte(TStream& s)
{
  uint8_t b = 0;
  if (s.Read(&b, 1) != 1) throw EAbort();
  return b;
}

void WritePlainByte(TStream& s, uint8_t value)
{
  if (s.Write(&value, 1) != 1) throw EAbort();
}

uint8_t ReadScrambledByte(TStream& s)
{
  const uint8_t stored = ReadPlainByte(s);
  // The read has already moved past the byte, hence the - 1; the writer asks before it writes.
  // Both use position 3, key 0x59, for the fourth byte.
  return uint8_t(stored ^ ExchangeByteKey(s.Position() - 1));
}

std::string ReadScrambledText(TStream& s)
{
  const uint8_t length = ReadScrambledByte(s);
  std::string text(length, '\0');
  for (char& c : text)
    c = char(ReadScrambledByte(s));
  return text;
}

void WriteScrambledByte(TStream& s, uint8_t value)
{
  WritePlainByte(s, uint8_t(value ^ ExchangeByteKey(s.Position())));
}

void WriteScrambledText(TStream& s, const std::string& text)
{
  const size_t length = std::min<size_t>(text.size(), 255);
  WriteScrambledByte(s, uint8_t(length));
  for (size_t i = 0; i < length; ++i)
    WriteScrambledByte(s, uint8_t(text[i]));
}

} // namespace tsx
