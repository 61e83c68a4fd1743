#pragma once
// Part-kind records read from hand-made bytes at a chosen archive version, through the archive
// reader, with stand-in component kinds whose class-level answers the tests choose.
#include "../archive/archive_fixture.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/kinds/croc_clip_data_obj.h"
#include "import/kinds/croc_clip_mech_term_obj.h"
#include "import/kinds/croc_clip_side_records.h"

#include <optional>

namespace tsx {

// A component that reads nothing but the header.
class TTestComponentObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TTestComponentObj";
  void ReadFromArchive(TCrocClipArchive& ar) override { ReadComponentHeader(ar); }
};

// Two terminals, the second numbered pin 5; turned a quarter and mirrored left to right when the
// file keeps no orientation.
class TTestComponentClass : public TCrocClipAliasedClassOf<TTestComponentObj>
{
public:
  TTestComponentClass() : TCrocClipAliasedClassOf(FindCrocClipClassId("CResistor")) {}
  int TerminalCount() const override { return 2; }
  TCrocClipOrientation DefaultOrientation() const override { return {1, 1, 0}; }
  int PinOfTerminal(int index) const override { return index == 1 ? 5 : index + 1; }
};

// One terminal and one mechanical terminal, without an alias.
class TTestMechanicalClass : public TCrocClipClassOf<TTestComponentObj>
{
public:
  int TerminalCount() const override { return 1; }
  int MechanicalTerminalCount() const override { return 1; }
};

// Kinds under the class names the records carry: the program's own for the kinds built so far,
// the stand-ins for "CResistor" and "CRelaySPDT".
inline const TCrocClipClass* FindKindTestClass(int id)
{
  static const TCrocClipClassOf<TCrocClipTerminalObj> terminal;
  static const TCrocClipClassOf<TCrocClipMechTermObj> mechTerm;
  static const TCrocClipClassOf<TCrocClipTextCallsParentObj> textCallsParent;
  static const TCrocClipClassOf<TCrocClipWaterLevelObj> waterLevel;
  static const TTestComponentClass component;
  static const TTestMechanicalClass mechanical;
  const std::string name = CrocClipClassName(id);
  if (name == "CTerminal") return &terminal;
  if (name == "CMechTerm") return &mechTerm;
  if (name == "CTextCallsParent") return &textCallsParent;
  if (name == "CWaterLevel") return &waterLevel;
  if (name == "CResistor") return &component;
  if (name == "CRelaySPDT") return &mechanical;
  return nullptr;
}

inline const TTestComponentClass& TestComponentClass()
{
  return static_cast<const TTestComponentClass&>(
      *FindKindTestClass(FindCrocClipClassId("CResistor")));
}

// One object read at archive version v, the way a part list reads its parts.
struct TKindRead
{
  TMemoryStream stream;
  TCrocClipLoadTable table;
  TCrocClipBaseObj* object = nullptr;
  TArchiveFailureKind failure = TArchiveFailureKind::None;
  int64_t remaining = 0;

  TKindRead(const std::vector<uint8_t>& bytes, uint16_t v,
            TCrocClipClassLookup findClass = FindKindTestClass)
      : stream(bytes)
  {
    TCrocClipArchive ar(stream, table, std::move(findClass));
    ar.ArchiveVersion = v;
    try {
      object = ar.ReadArchiveObject(0);
    } catch (const EArchiveFailure& e) {
      failure = e.Failure.ArchiveFailureKind;
    }
    remaining = ar.Remaining();
  }
  template <class T> T* As() const { return dynamic_cast<T*>(object); }
};

// A record of `words` filler words with the rectangle (10, 20, 30, 40) at word `rectAt`.
inline TArchiveBytes FillerRecord(int words, int rectAt, uint16_t filler = 0x5A5A)
{
  TArchiveBytes b;
  for (int i = 0; i < words;) {
    if (i == rectAt) {
      b.Word(10).Word(20).Word(30).Word(40);
      i += 4;
    } else {
      b.Word(filler);
      ++i;
    }
  }
  return b;
}

inline const TRect ExpectedRect{10, 20, 30, 40};
constexpr uint16_t EndMark = 0x7777; // the word after a record, which it must leave unread

} // namespace tsx
