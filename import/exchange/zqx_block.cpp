/*
 * Keeps a block's indexed data behind range checks and moves its record, which is the kind, a text
 * count and that many texts. Pins and symbols are not part of the record.
 */
#include "import/exchange/zqx_block.h"
#include "import/exchange/scrambled_bytes.h"
#include "platform/exceptions.h"

#include <algorithm>

namespace tsx {

std::string TZQXBlock::Text(int i) const
{
  if (i < 0 || i >= MaxTexts) return {};
  return Texts[size_t(i)];
}

TPoint TZQXBlock::PinPosition(int i) const
{
  if (i < 0 || i >= PinCount) return {};
  return pinPositions_[size_t(i)];
}

void TZQXBlock::SetPinPosition(int i, TPoint p)
{
  if (i >= 0 && i < PinCount) pinPositions_[size_t(i)] = p;
}

TAfxSymbolObj* TZQXBlock::Symbol(int i) const
{
  if (i < 0 || i >= SymbolCount()) return nullptr;
  return symbols_[size_t(i)];
}

void TZQXBlock::LoadFromStream(TStream& s)
{
  Kind = ReadScrambledByte(s);
  const uint8_t count = ReadScrambledByte(s);
  // Checked before anything is stored in Texts, whose ten slots the loop would otherwise overrun.
  if (count > MaxTexts) throw EAbort();
  TextCount = count;
  for (int i = 0; i < count; ++i)
    Texts[size_t(i)] = ReadScrambledText(s);
}

void TZQXBlock::SaveToStream(TStream& s) const
{
  // TextCount is a public field, so it is clamped to keep the loop inside Texts and the count byte
  // equal to the texts that follow.
  const int count = std::clamp<int>(TextCount, 0, MaxTexts);
  WriteScrambledByte(s, Kind);
  WriteScrambledByte(s, uint8_t(count));
  for (int i = 0; i < count; ++i)
    WriteScrambledText(s, Texts[size_t(i)]);
}

} // namespace tsx
