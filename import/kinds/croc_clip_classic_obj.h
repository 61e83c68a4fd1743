#pragma once
// The classic component kinds' objects: one class per kind, told apart by its class name, whose
// record is the component header with what its kind's table puts around it, and whose stored
// rotation the kind's rule turns afterwards.
#include "import/kinds/croc_clip_component_obj.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tsx {

// A class name as a template argument, so that every kind is a class of its own.
template <size_t N> struct TCrocClipKindClassName
{
  char Text[N]{};
  constexpr TCrocClipKindClassName(const char (&name)[N])
  {
    for (size_t i = 0; i < N; ++i)
      Text[i] = name[i];
  }
};

constexpr int ClassicLeadLimit = 2; // objects a record reads before its header
constexpr int ClassicTextLimit = 2; // texts a record keeps after it

// What a kind's record holds around its component header, and what it does afterwards.
struct TCrocClipClassicRecord
{
  // Class ids of the objects read before the header, from version LeadsFrom on; 0 ends the list.
  std::array<int, ClassicLeadLimit> Leads{};
  uint16_t LeadsFrom = 0;
  int ValueLead = -1;           // the lead whose text the part shows as its value; -1: none
  const char* ValueSuffix = ""; // appended to the value record's own text first
  // A slider's words between the leads and the header: one word, one more from version 4, and
  // four more from version 0x2082.
  bool SliderWords = false;
  // Words after the header, read at versions TrailFrom up to (not including) TrailBelow.
  int16_t TrailWords = 0;
  uint16_t TrailFrom = 0;
  int TrailBelow = 0x10000;
  int Texts = 0; // counted strings after those words, kept
  std::optional<TCrocClipTurn> Turn{};
  // 0..3: the rotation every record ends with, the flips cleared unless KeepFlips.
  int Rotation = -1;
  bool KeepFlips = false;
  bool Valued = false; // the display name leads with the value's text
  // A rectangle of exactly this size sets SizeVariant, and the terminals then take these pins.
  int VariantWidth = 0, VariantHeight = 0;
  std::vector<int> VariantPins{};
};

// What a classic kind's descriptor tells its objects about their record.
class TCrocClipClassicRecordSource
{
public:
  virtual ~TCrocClipClassicRecordSource() = default;
  virtual const TCrocClipClassicRecord& Record() const = 0;
};

// The objects and texts a record holds besides its header.
struct TCrocClipClassicLinks
{
  std::array<TCrocClipBaseObj*, ClassicLeadLimit> Leads{}; // links into the load table
  TCrocClipBaseObj* Value = nullptr; // the value lead, whatever record it turned out to be
  std::array<std::string, ClassicTextLimit> Texts; // at most 255 characters each
};

// The record of a kind; the header alone for a kind without a classic descriptor.
const TCrocClipClassicRecord& ClassicRecordOf(const TCrocClipClass* kind);
// The record of the part's kind into the part and its links; the value record's text (with the
// kind's suffix) becomes the part's value text.
void ReadClassicRecord(TCrocClipArchive& ar, TCrocClipBaseComponentObj& part,
                       TCrocClipClassicLinks& links);
// The variant's pin for a part of the variant size, else the kind's pin.
int ClassicTerminalPin(const TCrocClipBaseComponentObj& part, int index);
// The electro-mechanical motor's record: terminals, its mechanical terminal, bounds, and from
// version 4 the rotation its size gives (1 for the upright size, else 0).
void ReadMotorEMRecord(TCrocClipArchive& ar, TCrocClipBaseComponentObj& part);

template <TCrocClipKindClassName Name> class TCrocClipClassicObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = Name.Text;

  TCrocClipClassicLinks Links;

  void ReadFromArchive(TCrocClipArchive& ar) override { ReadClassicRecord(ar, *this, Links); }
  std::string GetDisplayName() const override
  {
    return ClassicRecordOf(Class).Valued ? ValuedDisplayName(Links.Value)
                                         : TCrocClipBaseComponentObj::GetDisplayName();
  }
  int GetTerminalPin(int index) const override { return ClassicTerminalPin(*this, index); }
};

// A motor that the mechanics drive; its mechanical terminal is read and not used.
template <TCrocClipKindClassName Name>
class TCrocClipMotorEMKindObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = Name.Text;
  void ReadFromArchive(TCrocClipArchive& ar) override { ReadMotorEMRecord(ar, *this); }
};

} // namespace tsx
