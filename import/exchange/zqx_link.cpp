/*
 * Converts a link between block pointers in memory and one-byte indices in the file. Both
 * directions need Owner set and its blocks in place.
 */
#include "import/exchange/zqx_link.h"
#include "import/exchange/scrambled_bytes.h"
#include "import/exchange/zqx_file.h"
#include "platform/exceptions.h"

namespace tsx {

namespace {
TZQXBlock* ReadBlockIndex(TStream& s, const TZQXFile* owner)
{
  const uint8_t index = ReadScrambledByte(s);
  // With 3 blocks the indices 0..2 pass and 3 aborts; a link without an owner has nothing to look
  // in.
  if (!owner || index >= owner->BlockCount()) throw EAbort();
  return owner->Block(index);
}

void WriteBlockIndex(TStream& s, const TZQXFile* owner, const TZQXBlock* block)
{
  const int index = owner ? owner->IndexOfBlock(block) : -1;
  if (index < 0 || index > 255) throw EAbort();
  WriteScrambledByte(s, uint8_t(index));
}

void WritePin(TStream& s, int16_t pin)
{
  if (pin < 0 || pin > 255) throw EAbort(); // one byte holds the pin
  WriteScrambledByte(s, uint8_t(pin));
}
} // namespace

void TZQXLink::LoadFromStream(TStream& s)
{
  FromBlock = ReadBlockIndex(s, Owner);
  FromPin = ReadScrambledByte(s);
  ToBlock = ReadBlockIndex(s, Owner);
  ToPin = ReadScrambledByte(s);
}

void TZQXLink::SaveToStream(TStream& s) const
{
  // Each value is checked just before its byte, so a bad ToPin aborts with three bytes already
  // out, unless TZQXFile::SaveToStream has checked the link beforehand.
  WriteBlockIndex(s, Owner, FromBlock);
  WritePin(s, FromPin);
  WriteBlockIndex(s, Owner, ToBlock);
  WritePin(s, ToPin);
}

} // namespace tsx
