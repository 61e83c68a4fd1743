// The conversion with the program's own component kinds and their built-in aliases: a BCD
// decoder driving a seven-segment display, through the kinds' terminal pins and pin maps.
#include "croc_clip_conversion_fixture.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_further_components.h"

namespace tsx {
namespace {

class CrocClipProgramKinds : public CrocClipConversionFixture
{
protected:
  // The kind's class with its built-in alias in its record; the record is put back afterwards.
  const TCrocClipClass& Kind(const char* name)
  {
    const TCrocClipClass* kind = FurtherComponentCrocClipClass(FindCrocClipClassId(name));
    EXPECT_NE(kind, nullptr) << name;
    TImportComponentAliasData& alias = *kind->AliasData();
    kept_.emplace_back(&alias, std::make_unique<TImportComponentAliasData>());
    kept_.back().second->AssignAlias(alias);
    alias.ClearAlias();
    kind->BuildDefaultAlias(alias);
    return *kind;
  }
  void TearDown() override
  {
    CrocClipConversionFixture::TearDown();
    for (auto& [alias, saved] : kept_)
      alias->AssignAlias(*saved);
    kept_.clear();
  }
  // The PCB pad of the component's terminal, as its kind and alias number it.
  static int PadOf(const TCrocClipBaseComponentObj& c, int terminal)
  {
    return c.MapPinToPcb(c.GetTerminalPin(terminal), 1);
  }

private:
  std::vector<std::pair<TImportComponentAliasData*, std::unique_ptr<TImportComponentAliasData>>>
      kept_;
};

TEST_F(CrocClipProgramKinds, ADecoderDrivesItsDisplayPadToPad)
{
  TCrocClipBaseComponentObj* decoder = AddPart(Kind("C4511"), {0, 0}, "dec");
  TCrocClipBaseComponentObj* display = AddPart(Kind("CSevenSegmentDisplay"), {0, 300}, "disp");
  std::set<TPinPair> expected;
  // Outputs a..g are the decoder's terminals 7..13, the display's 0..6.
  for (int t = 0; t < 7; ++t) {
    Wire(*decoder, 7 + t, *display, t);
    expected.insert(Pair("dec", PadOf(*decoder, 7 + t), "disp", PadOf(*display, t)));
  }
  // Its supply: +V on pad 16 and 0 V on pad 8.
  expected.insert(Pair("dec", 16, "+V", 1));
  expected.insert(Pair("dec", 8, "0V", 1));
  Convert();
  ASSERT_NE(SymbolValued("dec"), nullptr);
  EXPECT_EQ(SymbolValued("dec")->SymbolId, "IC:4K.4511B");
  ASSERT_NE(SymbolValued("disp"), nullptr);
  EXPECT_EQ(SymbolValued("disp")->SymbolId, "OUT:SEGMENT.7.1");
  EXPECT_EQ(NetPairs(), expected);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Crocodile Clips circuit successfully imported"});
}

} // namespace
} // namespace tsx
