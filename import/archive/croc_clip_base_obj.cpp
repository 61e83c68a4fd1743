#include "import/archive/croc_clip_base_obj.h"
#include "import/archive/croc_clip_archive.h"

#include <algorithm>

namespace tsx {

namespace {
constexpr uint8_t LongStringMark = 0xFF; // a 16-bit length follows
constexpr size_t MaxStringKept = 255;
} // namespace

uint8_t TCrocClipBaseObj::ReadByte(TCrocClipArchive& ar)
{
  uint8_t b = 0;
  ar.ReadRaw(&b, 1);
  return b;
}

int16_t TCrocClipBaseObj::ReadWord(TCrocClipArchive& ar)
{
  uint8_t b[2] = {};
  ar.ReadRaw(b, 2);
  return int16_t(uint16_t(b[0] | (b[1] << 8)));
}

TRect TCrocClipBaseObj::ReadRect(TCrocClipArchive& ar)
{
  TRect r;
  r.left = ReadWord(ar);
  r.top = ReadWord(ar);
  r.right = ReadWord(ar);
  r.bottom = ReadWord(ar);
  return r;
}

void TCrocClipBaseObj::ReadBounds(TCrocClipArchive& ar)
{
  Bounds = ReadRect(ar);
}

std::string TCrocClipBaseObj::ReadString(TCrocClipArchive& ar)
{
  int64_t length = ReadByte(ar);
  if (length == LongStringMark) length = uint16_t(ReadWord(ar));
  return ar.ReadChars(length, MaxStringKept);
}

void TCrocClipBaseObj::SkipBytes(TCrocClipArchive& ar, int16_t n)
{
  ar.Skip(n);
}

void TCrocClipBaseObj::SkipWords(TCrocClipArchive& ar, int16_t n)
{
  ar.Skip(2 * int64_t(n));
}

} // namespace tsx
