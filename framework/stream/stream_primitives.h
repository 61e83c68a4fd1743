#pragma once
// Typed reads and writes of the object stream's wire forms: little-endian bytes, words, longs,
// points, rectangles, length-limited strings (old 256-byte and compact forms), padding and
// pictures. Every read is bounds-checked (a short read raises EStreamReadError); every write
// checks that the full count went out (EStreamWriteError).
#include "platform/byte_stream.h"
#include "platform/types.h"

#include <cstdint>
#include <string>

namespace tsx {

uint8_t ReadStreamByte(TStream& s);
void WriteStreamByte(TStream& s, uint8_t v);
uint16_t ReadStreamWord(TStream& s);
void WriteStreamWord(TStream& s, uint16_t v);
// Two bytes on the wire; the reader keeps the low byte.
uint8_t ReadStreamByteAsWord(TStream& s);
void WriteStreamByteAsWord(TStream& s, uint8_t v);
int32_t ReadStreamLong(TStream& s);
void WriteStreamLong(TStream& s, int32_t v);
TColor ReadStreamColour(TStream& s);
void WriteStreamColour(TStream& s, TColor v);
// Signed 16-bit words; values outside the range are clamped when written.
TPoint ReadStreamPoint(TStream& s);
void WriteStreamPoint(TStream& s, TPoint p);
TRect ReadStreamRect(TStream& s);
void WriteStreamRect(TStream& s, const TRect& r);

// A cost in hundredths: 0 to ShortUnitCostMax as one word, any other as the escape word and the
// cost as a long. A word other than the escape reads sign-extended.
constexpr int32_t ShortUnitCostMax = 9999;
constexpr uint16_t LongUnitCostEscape = 0xFFFF;
int32_t ReadStreamCost(TStream& s);
void WriteStreamCost(TStream& s, int32_t cost);

// Strings hold the bytes the file holds (Windows-1252), at most 255 of them.
// Reads capacity + 1 raw bytes: a length byte and capacity character bytes.
std::string ReadStreamString(TStream& s, size_t capacity);
// Old form: exactly 256 bytes, a length byte and 255 character positions.
std::string ReadOldStreamString(TStream& s, size_t capacity);
void WriteOldStreamString(TStream& s, const std::string& v);
// Compact form: 0xFF, L, L again, the L characters, word padding.
std::string ReadCompactString(TStream& s, size_t capacity);
void WriteCompactString(TStream& s, const std::string& v);

// Padding counts are the stream position mod 4 (long) or mod 2 (word), in zero bytes.
void WriteLongPadding(TStream& s);
void SkipLongPadding(TStream& s);
void WriteWordPadding(TStream& s);
void SkipWordPadding(TStream& s);

} // namespace tsx
