#pragma once
// The classic component kinds read from hand-made records at any archive version: the component
// header and the value records laid out as each version stores them, a look-up over the program's
// own kinds, and a fixture that gives every classic kind its built-in alias for the test's length.
#include "import/kinds/croc_clip_classic_kinds.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_further_components.h"
#include "kind_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tsx {

// Every version a record's layout changes at, oldest first.
inline const std::vector<uint16_t> RecordVersions = {
    ArchiveV2, ArchiveV3, ArchiveV4, ArchiveV400, ArchiveV2000, ArchiveV2082, ArchiveV20B0};

inline const TCrocClipClass* FindClassicTestClass(int id)
{
  if (const TCrocClipClass* c = FindClassicKindClass(id)) return c;
  if (const TCrocClipClass* c = FurtherComponentCrocClipClass(id)) return c;
  return DataCrocClipClass(id);
}

inline const TCrocClipClass& ClassicKind(const std::string& name)
{
  const TCrocClipClass* kind = FindClassicKindClass(FindCrocClipClassId(name));
  if (!kind) throw std::logic_error("no classic kind " + name);
  return *kind;
}

constexpr uint16_t Filler = 0x5A58;

inline TArchiveBytes Words(int n)
{
  TArchiveBytes b;
  for (int i = 0; i < n; ++i)
    b.Word(Filler);
  return b;
}

inline TArchiveBytes Rect(const TRect& r)
{
  return TArchiveBytes()
      .Word(uint16_t(r.left))
      .Word(uint16_t(r.top))
      .Word(uint16_t(r.right))
      .Word(uint16_t(r.bottom));
}

// The component header at version v: a nil link for each terminal, a word, the bounds and from
// version 3 one word more; from version 4 the rotation word, three words, four more from version
// 0x2000, two, and one more from version 400; then four words.
inline TArchiveBytes Header(uint16_t v, int terminals, uint16_t rotation,
                            const TRect& bounds = ExpectedRect)
{
  TArchiveBytes b;
  for (int i = 0; i < terminals; ++i)
    b.Nil();
  b.Append(Words(1)).Append(Rect(bounds)).Append(Words(v >= 3 ? 1 : 0));
  if (v >= 4) {
    b.Word(rotation).Append(Words(3 + (v >= 0x2000 ? 4 : 0) + 2 + (v >= 400 ? 1 : 0)));
  }
  return b.Append(Words(4));
}

// The opening of every value record: a word, the bounds, and one word more each from versions 3
// and 4.
inline TArchiveBytes ValueOpening(uint16_t v)
{
  return Words(1).Append(Rect(ExpectedRect)).Append(Words((v >= 3) + (v >= 4)));
}

// A "CValue" record holding `text`, as version v stores it.
inline TArchiveBytes ValueBytes(uint16_t v, const std::string& text)
{
  TArchiveBytes b = TArchiveBytes().NewClass("CValue").Append(ValueOpening(v));
  if (v <= 3) return b.String(text).Append(Words(12));
  if (v < 400) return b.String(text).Append(Words(11)).Byte(0).String("x").Append(Words(1));
  b.Append(Words(1 + (v >= 0x2000 ? 4 : 0) + 6)).Zeros(2).String(text).Zeros(77);
  return b.Append(Words(v >= 0x2000 ? 2 : 0)).String("x").Append(Words(1 + (v >= 0x2082 ? 4 : 0)));
}

// A "CThermValue" record, laid out as a fixed value.
inline TArchiveBytes ThermValueBytes(uint16_t v, const std::string& text)
{
  TArchiveBytes b = TArchiveBytes().NewClass("CThermValue").Append(ValueOpening(v));
  if (v <= 3) return b.String(text).Append(Words(12));
  if (v < 400) return b.String(text).Append(Words(13)).Byte(0);
  b.Append(Words((v >= 0x2000 ? 4 : 0) + 8)).String(text).Zeros(77);
  return b.Append(Words(v >= 0x2000 ? 2 : 0)).String("x").Append(Words(1 + (v >= 0x2082 ? 4 : 0)));
}

// A "CSineValue" record.
inline TArchiveBytes SineValueBytes(uint16_t v, const std::string& text)
{
  TArchiveBytes b = TArchiveBytes().NewClass("CSineValue").Append(ValueOpening(v));
  if (v <= 3) return b.String(text).Append(Words(22 + (v >= 3 ? 4 : 0)));
  if (v < 400) {
    b.String(text).Append(Words(11)).Byte(0).String("x").Append(Words(9)).Byte(0);
    return b.String("y").Append(Words(11));
  }
  b.Append(Words(1 + (v >= 0x2000 ? 4 : 0) + 7)).String(text).Zeros(77);
  b.Append(Words(v >= 0x2000 ? 2 : 0)).String("x").Zeros(19).String("y").Zeros(22);
  return b.Append(Words(v >= 0x2082 ? 4 : 0));
}

// Gives every classic kind its built-in alias, as the program's start-up would, and puts back
// afterwards whatever the aliases held before.
class ClassicKindTest : public testing::Test
{
protected:
  void SetUp() override
  {
    for (int id = 1; id <= CrocClipClassCount; ++id)
      if (const TCrocClipClass* kind = FindClassicKindClass(id)) {
        TImportComponentAliasData* alias = kind->AliasData();
        if (!saved_.emplace(alias, *alias).second) continue; // shared, and built already
        alias->ClearAlias();
        alias->ClearRuntime();
        kind->BuildDefaultAlias(*alias);
      }
  }
  void TearDown() override
  {
    for (auto& [alias, before] : saved_)
      *alias = before;
  }

private:
  std::map<TImportComponentAliasData*, TImportComponentAliasData> saved_;
};

} // namespace tsx
