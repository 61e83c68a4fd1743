/*
 * Turns numbers, points, rectangles, costs and strings into bytes and back, lowest byte first on
 * any machine. The stream carries no type marks for these values, so a reader and its writer must
 * keep the same widths and field order. Padding is worked out from the stream's position, so
 * padded data must be read at a position with the same remainder as when it was written.
 */
#include "framework/stream/stream_primitives.h"

#include <algorithm>

namespace tsx {

uint8_t ReadStreamByte(TStream& s)
{
  uint8_t v;
  s.ReadBuffer(&v, 1);
  return v;
}

void WriteStreamByte(TStream& s, uint8_t v)
{
  s.WriteBuffer(&v, 1);
}

uint16_t ReadStreamWord(TStream& s)
{
  uint8_t b[2];
  s.ReadBuffer(b, 2);
  return uint16_t(b[0] | (b[1] << 8));
}

void WriteStreamWord(TStream& s, uint16_t v)
{
  const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
  s.WriteBuffer(b, 2);
}

uint8_t ReadStreamByteAsWord(TStream& s)
{
  // Consumes both bytes but keeps the low one: 0x0141 reads as 0x41.
  return uint8_t(ReadStreamWord(s));
}
void WriteStreamByteAsWord(TStream& s, uint8_t v)
{
  WriteStreamWord(s, v);
}

int32_t ReadStreamLong(TStream& s)
{
  uint8_t b[4];
  s.ReadBuffer(b, 4);
  // Each byte is widened to unsigned first, because a top byte of 0x80 or more shifted by 24 would
  // overflow an int.
  return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                 (uint32_t(b[3]) << 24));
}

void WriteStreamLong(TStream& s, int32_t v)
{
  const uint32_t u = uint32_t(v);
  const uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
  s.WriteBuffer(b, 4);
}

TColor ReadStreamColour(TStream& s)
{
  return ReadStreamLong(s);
}
void WriteStreamColour(TStream& s, TColor v)
{
  WriteStreamLong(s, v);
}

static int ReadSigned(TStream& s)
{
  return int16_t(ReadStreamWord(s));
}
static void WriteSigned(TStream& s, int v)
{
  WriteStreamWord(s, uint16_t(ClampToInt16(v)));
}

TPoint ReadStreamPoint(TStream& s)
{
  const int x = ReadSigned(s);
  return {x, ReadSigned(s)};
}

void WriteStreamPoint(TStream& s, TPoint p)
{
  WriteSigned(s, p.x);
  WriteSigned(s, p.y);
}

TRect ReadStreamRect(TStream& s)
{
  TRect r;
  r.left = ReadSigned(s);
  r.top = ReadSigned(s);
  r.right = ReadSigned(s);
  r.bottom = ReadSigned(s);
  return r;
}

void WriteStreamRect(TStream& s, const TRect& r)
{
  WriteSigned(s, r.left);
  WriteSigned(s, r.top);
  WriteSigned(s, r.right);
  WriteSigned(s, r.bottom);
}

std::string ReadStreamString(TStream& s, size_t capacity)
{
  // The field takes capacity + 1 bytes whatever the text's length. With a capacity of 10, 11 bytes
  // are consumed, and a damaged length byte of 200 still gives only 10 characters.
  capacity = std::min<size_t>(capacity, 255);
  std::string raw(capacity + 1, '\0');
  s.ReadBuffer(raw.data(), int64_t(raw.size()));
  const size_t len = std::min<size_t>(uint8_t(raw[0]), capacity);
  return raw.substr(1, len);
}

int32_t ReadStreamCost(TStream& s)
{
  const uint16_t word = ReadStreamWord(s);
  return word == LongUnitCostEscape ? ReadStreamLong(s) : int32_t(int16_t(word));
}

void WriteStreamCost(TStream& s, int32_t cost)
{
  // A negative cost also takes the long form, six bytes in all, since its short word could be
  // mistaken for the escape.
  if (cost >= 0 && cost <= ShortUnitCostMax) {
    WriteStreamWord(s, uint16_t(cost));
  } else {
    WriteStreamWord(s, LongUnitCostEscape);
    WriteStreamLong(s, cost);
  }
}

std::string ReadOldStreamString(TStream& s, size_t capacity)
{
  uint8_t raw[256];
  s.ReadBuffer(raw, 256);
  const size_t len = std::min<size_t>({raw[0], capacity, 255});
  return std::string(reinterpret_cast<const char*>(raw + 1), len);
}

void WriteOldStreamString(TStream& s, const std::string& v)
{
  // Zeroed so that the unused tail of the fixed 256-byte record is written as zeros, not leftover
  // memory.
  uint8_t raw[256] = {};
  const size_t len = std::min<size_t>(v.size(), 255);
  raw[0] = uint8_t(len);
  std::copy_n(v.data(), len, raw + 1);
  s.WriteBuffer(raw, 256);
}

std::string ReadCompactString(TStream& s, size_t capacity)
{
  const int64_t start = s.Position();
  uint8_t head[3] = {};
  const int64_t got = s.Read(head, 3);
  // The compact form repeats its length byte; an old-form string of 255 characters also starts
  // with 0xFF, and is told apart by the two bytes after it differing.
  if (got == 3 && head[0] == 0xFF && head[1] == head[2]) {
    const size_t len = head[1];
    std::string text(len, '\0');
    s.ReadBuffer(text.data(), int64_t(len));
    SkipWordPadding(s);
    // Cut only after the whole text and its padding are consumed, so a small capacity does not
    // shift what is read next.
    text.resize(std::min(len, capacity));
    return text;
  }
  s.SetPosition(start);
  return ReadOldStreamString(s, capacity);
}

void WriteCompactString(TStream& s, const std::string& v)
{
  const size_t len = std::min<size_t>(v.size(), 255);
  WriteStreamByte(s, 0xFF);
  WriteStreamByte(s, uint8_t(len));
  WriteStreamByte(s, uint8_t(len));
  s.WriteBuffer(v.data(), int64_t(len));
  WriteWordPadding(s);
}

static void WriteZeros(TStream& s, int count)
{
  static const uint8_t zeros[4] = {};
  if (count > 0) s.WriteBuffer(zeros, count);
}

static void Skip(TStream& s, int count)
{
  if (count <= 0) return;
  if (count > s.Remaining()) throw EStreamReadError();
  s.SetPosition(s.Position() + count);
}

void WriteLongPadding(TStream& s)
{
  // The count is the remainder itself: position 6 gets two zeros, position 5 gets one and ends at
  // 6. SkipLongPadding uses the same sum, so the two must change together.
  WriteZeros(s, int(s.Position() % 4));
}
void SkipLongPadding(TStream& s)
{
  Skip(s, int(s.Position() % 4));
}
void WriteWordPadding(TStream& s)
{
  WriteZeros(s, int(s.Position() % 2));
}
void SkipWordPadding(TStream& s)
{
  Skip(s, int(s.Position() % 2));
}

} // namespace tsx
