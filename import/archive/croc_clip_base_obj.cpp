/*
 * Gives archived objects their common set-up, their answers about name, symbol and orientation,
 * and the primitive readers. The answers come from the kind's alias or descriptor where there is
 * one, with fixed fallbacks otherwise. The readers keep no state of their own: each moves the
 * archive's position, so records must call them in file order.
 */
#include "import/archive/croc_clip_base_obj.h"
#include "import/aliases/component_alias_data.h"
#include "import/archive/croc_clip_archive.h"

#include <algorithm>

namespace tsx {

namespace {
constexpr uint8_t LongStringMark = 0xFF; // a 16-bit length follows
constexpr size_t MaxStringKept = 255;
} // namespace

// The descriptor sets Class before calling this, so an override can already reach Alias().
// AliasSlot, GateNumber and the record fields are not reset here.
void TCrocClipBaseObj::Create()
{
  IsClassEntry = 0;
  IsComponent = 0;
  ImportEnabled = 0;
  PlacedSymbol = nullptr;
  NetId = 0;
  ValueText.clear();
  Rotation = 0;
  FlipX = 0;
  FlipY = 0;
  SizeVariant = 0;
}

void TCrocClipBaseObj::CreateClassEntry()
{
  // Must follow Create, which clears this flag.
  IsClassEntry = 1;
}

TImportComponentAliasData* TCrocClipBaseObj::Alias() const
{
  return Class ? Class->AliasData() : nullptr;
}

std::string TCrocClipBaseObj::GetDisplayName() const
{
  if (const TImportComponentAliasData* alias = Alias()) return alias->Name;
  return "(Untitled - '" + (Class ? Class->ClassName() : std::string(KindClassName)) + "')";
}

std::string TCrocClipBaseObj::GetSymbolName() const
{
  const TImportComponentAliasData* alias = Alias();
  // With three slots, AliasSlot 5 falls back to DefaultSlot; the clamp then keeps the index inside
  // the array whatever the default holds.
  if (!alias || alias->SlotCount < 1) return "(None)";
  // A slot beyond the choices the kind has shows the default choice's name.
  const int slot = AliasSlot < alias->SlotCount ? AliasSlot : alias->DefaultSlot;
  return alias->Slots[size_t(std::clamp(slot, 0, AliasSlotLimit - 1))].Description;
}

TCrocClipOrientation TCrocClipBaseObj::GetOrientation() const
{
  // ReadVersion is filled in after the object's record has been read; until then it is 0 and the
  // kind's default is answered.
  if (ReadVersion >= ArchiveV4) return {Rotation, FlipX, FlipY};
  return Class ? Class->DefaultOrientation() : TCrocClipOrientation{};
}

void TCrocClipBaseObj::SetValueText(const std::string& text)
{
  ValueText = text.substr(0, CrocClipValueTextLimit);
}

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
  // Low byte first: 34 12 gives 0x1234. FF FF gives -1, so callers wanting an unsigned value cast
  // the result.
  return int16_t(uint16_t(b[0] | (b[1] << 8)));
}

TRect TCrocClipBaseObj::ReadRect(TCrocClipArchive& ar)
{
  TRect r;
  // Separate statements fix the order in which the words are taken.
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
  // The cast keeps lengths above 32767 positive. Bytes FF 2C 01 give 300: 255 characters are kept
  // and 45 passed over, leaving the position at the next field.
  if (length == LongStringMark) length = uint16_t(ReadWord(ar));
  return ar.ReadChars(length, MaxStringKept);
}

void TCrocClipBaseObj::SkipBytes(TCrocClipArchive& ar, int16_t n)
{
  ar.Skip(n);
}

void TCrocClipBaseObj::SkipWords(TCrocClipArchive& ar, int16_t n)
{
  // Three words skip 6 bytes; a negative n stays negative and is refused by Skip.
  ar.Skip(2 * int64_t(n));
}

void TCrocClipBaseObj::SkipWordsFrom(TCrocClipArchive& ar, uint16_t threshold, int16_t n)
{
  // Below the threshold nothing is consumed, as older records lack these words.
  if (ar.VersionAtLeast(threshold)) SkipWords(ar, n);
}

} // namespace tsx
