#pragma once
// The byte form of exchange files: every byte is stored XORed with a key that depends on its
// position in the file, so a file reads back only from position 0 of its stream. A transfer that
// moves fewer bytes than asked raises the silent abort.
#include <cstdint>
#include <string>

namespace tsx {

class TStream;

// The format's fixed key; the writing program uses the same one. The first byte of every file is
// the format byte 0, stored as this key.
constexpr uint8_t ExchangeFileKey = 0x5A;

// The key of the byte at position p (from 0): (p mod 255) XOR the file key, as 8 bits.
constexpr uint8_t ExchangeByteKey(int64_t position)
{
  return uint8_t((position % 255) ^ ExchangeFileKey);
}

uint8_t ReadScrambledByte(TStream& s);
// A scrambled length byte, then that many scrambled characters.
std::string ReadScrambledText(TStream& s);
void WriteScrambledByte(TStream& s, uint8_t value);
// Writes at most 255 characters: the length byte holds no more.
void WriteScrambledText(TStream& s, const std::string& text);

// The one unscrambled byte of the format (the flags).
uint8_t ReadPlainByte(TStream& s);
void WritePlainByte(TStream& s, uint8_t value);

} // namespace tsx
