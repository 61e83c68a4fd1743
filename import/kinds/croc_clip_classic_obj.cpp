/*
 * Reads the records of the classic component kinds, steered by a table entry instead of code for
 * each kind. The entry is found through the part's Class, and its fields decide what is read
 * around the common header and how the part is turned and sized afterwards. The electro-mechanical
 * motor has a fixed reader of its own. The archive is read strictly in sequence, so a read or skip
 * that is dropped or moved shifts everything after it.
 */
#include "import/kinds/croc_clip_classic_obj.h"
#include "import/archive/croc_clip_archive.h"
#include "import/kinds/croc_clip_data_kinds.h"

namespace tsx {

namespace {
const TCrocClipClassicRecord HeaderOnly;
constexpr size_t RecordTextLimit = 255;              // what a record's string holds
constexpr int MotorEMWidth = 92, MotorEMHeight = 96; // the one size drawn upright

bool HasSize(const TRect& r, int width, int height)
{
  return r.right - r.left == width && r.bottom - r.top == height;
}

void ApplyOrientationRule(const TCrocClipClassicRecord& r, TCrocClipBaseComponentObj& part)
{
  // The relative turn comes first, so a fixed Rotation, when the kind has one, overrides its
  // result.
  if (r.Turn) part.TurnOrientation(*r.Turn);
  if (r.Rotation >= 0) {
    part.SetRotation(uint8_t(r.Rotation));
    if (!r.KeepFlips) part.FlipX = part.FlipY = 0;
  }
}
} // namespace

const TCrocClipClassicRecord& ClassicRecordOf(const TCrocClipClass* kind)
{
  // A cast across to the second base of TCrocClipClassicKind; a null kind or one without that base
  // gives null and so the default record.
  const auto* source = dynamic_cast<const TCrocClipClassicRecordSource*>(kind);
  return source ? source->Record() : HeaderOnly;
}

void ReadClassicRecord(TCrocClipArchive& ar, TCrocClipBaseComponentObj& part,
                       TCrocClipClassicLinks& links)
{
  const TCrocClipClassicRecord& r = ClassicRecordOf(part.Class);
  // Leads below version LeadsFrom are not read and stay null, also when the part is read again.
  links = {};
  if (ar.VersionAtLeast(r.LeadsFrom))
    for (size_t i = 0; i < r.Leads.size() && r.Leads[i] != 0; ++i)
      links.Leads[i] = ar.ReadArchiveObject(r.Leads[i]);
  if (r.SliderWords) {
    TCrocClipBaseObj::SkipWords(ar, 1);
    TCrocClipBaseObj::SkipWordsFrom(ar, ArchiveV4, 1);
    TCrocClipBaseObj::SkipWordsFrom(ar, ArchiveV2082, 4);
  }
  part.ReadComponentHeader(ar);
  if (ar.ArchiveVersion >= r.TrailFrom && ar.ArchiveVersion < r.TrailBelow)
    TCrocClipBaseObj::SkipWords(ar, r.TrailWords);
  for (int i = 0; i < r.Texts && i < ClassicTextLimit; ++i)
    links.Texts[size_t(i)] = TCrocClipBaseObj::ReadString(ar);

  if (r.ValueLead >= 0 && r.ValueLead < ClassicLeadLimit) {
    links.Value = links.Leads[size_t(r.ValueLead)];
    // The value record itself keeps the extended text, as every later reader of it sees it.
    if (std::string* text = ValueRecordText(links.Value))
      *text = (*text + r.ValueSuffix).substr(0, RecordTextLimit);
    part.SetValueText(ValueTextOf(links.Value));
  }
  // Has to follow the header, which brings the stored rotation that the rule turns or replaces.
  ApplyOrientationRule(r, part);
  // The comparison is exact, so a rectangle one unit wider gives 0; a kind with VariantWidth 0
  // leaves SizeVariant alone.
  if (r.VariantWidth > 0)
    part.SizeVariant = HasSize(part.Bounds, r.VariantWidth, r.VariantHeight) ? 1 : 0;
}

int ClassicTerminalPin(const TCrocClipBaseComponentObj& part, int index)
{
  const TCrocClipClassicRecord& r = ClassicRecordOf(part.Class);
  if (part.SizeVariant && index >= 0 && index < int(r.VariantPins.size()))
    return r.VariantPins[size_t(index)];
  // The qualified name bypasses the virtual call: TCrocClipClassicObj::GetTerminalPin forwards
  // here, and a plain call would recurse without end.
  return part.TCrocClipBaseComponentObj::GetTerminalPin(index);
}

void ReadMotorEMRecord(TCrocClipArchive& ar, TCrocClipBaseComponentObj& part)
{
  part.ReadTerminalLinks(ar);
  part.ReadMechanicalLinks(ar);
  TCrocClipBaseObj::SkipWords(ar, 1);
  part.ReadBounds(ar);
  TCrocClipBaseObj::SkipWords(ar, 3);
  TCrocClipBaseObj::SkipWordsFrom(ar, ArchiveV2000, 4);
  TCrocClipBaseObj::SkipWords(ar, 2);
  if (ar.VersionAtLeast(ArchiveV4)) {
    TCrocClipBaseObj::SkipWords(ar, 30);
    // Bounds of 92 by 96 give rotation 1 and 96 by 92 give 0. Before version 4 this step is
    // skipped, and the rotation and flips stay as they were.
    part.SizeVariant = HasSize(part.Bounds, MotorEMWidth, MotorEMHeight) ? 1 : 0;
    part.SetRotation(part.SizeVariant);
    part.FlipX = part.FlipY = 0;
  }
  TCrocClipBaseObj::SkipWordsFrom(ar, ArchiveV400, 1);
}

} // namespace tsx
