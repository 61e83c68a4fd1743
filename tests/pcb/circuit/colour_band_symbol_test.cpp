// A resistor symbol's band rectangles take the colours of its value label.
#include "numbering_fixture.h"

#include "pcb/circuit/colour_band.h"
#include "pcb/circuit/component_value.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// The tests build resistor symbols whose band rectangles start in this colour, which no band code
// gives, so a painted band can be told from one left alone. Setting the value label of a symbol on
// a page paints the bands, with no further call. The symbol id decides which child holds the band
// group and in what order the bands lie. The remaining tests cover an unchanged value, bands of
// the wrong kind or missing, and a symbol read back by undo.
constexpr TColor Unpainted = RGB(1, 2, 3);

std::unique_ptr<TAfxRectangleObj> Band(int left)
{
  auto r = std::make_unique<TAfxRectangleObj>();
  r->CreateRectangle({left, 0}, {left + 20, 100});
  r->BrushColour = Unpainted;
  // Starts at a style other than 0, so that the change to solid on painting can be seen.
  r->BrushStyle = 1;
  return r;
}

// A resistor as the library draws it: the band group at `groupChild` among plain rectangles,
// its children 0 to 3 the body and leads, 4 to 7 the bands.
std::unique_ptr<TAfxSymbolObj> Resistor(const std::string& symbolId, int groupChild)
{
  auto symbol = TNumberingFixture::MakeSymbol({"R", 1, 0, symbolId}, {1000, 1000});
  // Fills up with plain rectangles until the next child appended gets index `groupChild`; for 5
  // the symbol then has children 0 to 4.
  while (int(symbol->Children.size()) < groupChild)
    symbol->AppendChild(Band(0));
  auto group = std::make_unique<TAfxGroupObj>();
  group->CreateRect({0, 0, 400, 200});
  for (int i = 0; i < 8; ++i)
    group->AppendChild(Band(i * 40));
  // Innermost first: the group is brought up to date from its rectangles before the symbol is from
  // its children, the group among them.
  group->UpdateFromChildren();
  symbol->AppendChild(std::move(group));
  symbol->UpdateFromChildren();
  return symbol;
}

std::vector<TColor> BandColours(const TAfxSymbolObj& symbol, int groupChild)
{
  // Casting to a reference throws std::bad_cast if the child is no group, so a wrongly built
  // symbol fails the test instead of being misread.
  const auto& group = dynamic_cast<const TAfxGroupObj&>(*symbol.Children[size_t(groupChild)]);
  std::vector<TColor> colours;
  for (size_t i = 4; i < 8; ++i)
    colours.push_back(dynamic_cast<const TAfxRectangleObj&>(*group.Children[i]).BrushColour);
  return colours;
}

// Expected colours come from the function that also colours the symbols, so these tests check
// which code goes to which band, not the shades.
std::vector<TColor> Colours(std::initializer_list<int> codes)
{
  std::vector<TColor> colours;
  for (int code : codes)
    colours.push_back(ResistorBandColour(code));
  return colours;
}

} // namespace

TEST(ResistorBandSymbols, TheValueLabelPaintsTheBandsOfEachLayout)
{
  // 4K7 has the codes yellow, violet, red, and RES:5 shows them as yellow, red, violet. The id
  // must match exactly: RES:4.8 and res:4 stay unpainted. An unreadable value such as 4K7M is
  // different, as its bands are painted black.
  const struct
  {
    const char* symbolId;
    int groupChild;
    const char* value;
    std::vector<TColor> bands; // children 4 to 7 of the band group
  } cases[] = {
      {"RES:4", 5, "4K7", Colours({bcYellow, bcViolet, bcRed, bcGold})},
      {"RES:4", 5, "100KK", Colours({bcBrown, bcBlack, bcYellow, bcSilver})},
      {"RES:4", 5, "470M", Colours({bcYellow, bcViolet, bcViolet, bcGold})},
      {"RES:4", 5, "4K7M", Colours({bcBlack, bcBlack, bcBlack, bcBlack})},
      // The second digit and the multiplier trade places in these two.
      {"RES:5", 5, "4K7", Colours({bcYellow, bcRed, bcViolet, bcGold})},
      {"RES:6", 6, "22M", Colours({bcRed, bcBlue, bcRed, bcGold})},
      {"RES:4.8", 5, "4K7", {Unpainted, Unpainted, Unpainted, Unpainted}},
      {"res:4", 5, "4K7", {Unpainted, Unpainted, Unpainted, Unpainted}},
      {"RES:6", 5, "4K7", {Unpainted, Unpainted, Unpainted, Unpainted}}, // no group at child 6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.symbolId) + " " + c.value);
    TNumberingFixture f;
    auto* symbol = static_cast<TAfxSymbolObj*>(
        f.doc->AddObjectToPage(&f.page(), Resistor(c.symbolId, c.groupChild)));
    // The label is set only after the symbol is on the page, and this call alone has to bring the
    // bands up to date.
    symbol->SetLabelText(ValueSlot, c.value);
    const int groupChild = c.groupChild;
    EXPECT_EQ(BandColours(*symbol, groupChild), c.bands);
    // In each row either all four bands are painted or none is, so the first one tells whether a
    // solid brush is to be expected.
    if (c.bands.front() != Unpainted) {
      const auto& group = dynamic_cast<const TAfxGroupObj&>(*symbol->Children[size_t(groupChild)]);
      EXPECT_EQ(dynamic_cast<const TAfxRectangleObj&>(*group.Children[4]).BrushStyle, 0)
          << "painted solid";
    }
  }
}

TEST(ResistorBandSymbols, TheSameValueAgainChangesNoBand)
{
  TNumberingFixture f;
  auto* symbol =
      static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), Resistor("RES:4", 5)));
  symbol->SetLabelText(ValueSlot, "4K7");
  // The result says whether any band changed. The label has already painted these colours, so a
  // second pass finds nothing to do.
  EXPECT_FALSE(ApplyResistorBands(*symbol)) << "nothing to change, nothing invalidated";
  symbol->SetLabelText(ValueSlot, "");
  EXPECT_EQ(BandColours(*symbol, 5), Colours({bcBlack, bcBlack, bcBlack, bcBlack}))
      << "no value label: no value";
}

TEST(ResistorBandSymbols, MissingOrForeignBandsAreSkipped)
{
  TNumberingFixture f;
  auto made = Resistor("RES:4", 5);
  // This reference stays good after `made` is moved to the page, since only the owning pointer
  // moves and the group stays where it is.
  auto& group = dynamic_cast<TAfxGroupObj&>(*made->Children[5]);
  // The multiplier band is not a rectangle, the tolerance band is missing.
  auto text = std::make_unique<TAfxTextObj>();
  text->CreateText({0, 0, 10, 10}, "x");
  // Assigning into Children goes past AppendChild, so the membership flag and the parent are set
  // by hand.
  text->GroupMember = true;
  text->Parent = &group;
  group.Children[6] = std::move(text);
  // Removes child 7, leaving 0 to 6. Painting must check the child count as well as the kind of
  // each child.
  group.Children.pop_back();
  auto* symbol = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  symbol->SetLabelText(ValueSlot, "4K7");
  // Meant for children 4 and 5 only: child 6 is now a text, on which the cast would throw, and
  // child 7 no longer exists.
  const auto band = [&](size_t i) {
    return dynamic_cast<const TAfxRectangleObj&>(*group.Children[i]).BrushColour;
  };
  EXPECT_EQ(band(4), ResistorBandColour(bcYellow));
  EXPECT_EQ(band(5), ResistorBandColour(bcViolet));
}

TEST(ResistorBandSymbols, ALoadedResistorShowsItsValue)
{
  TNumberingFixture f;
  auto* symbol =
      static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), Resistor("RES:4", 5)));
  symbol->SetLabelText(ValueSlot, "4K7");
  // The file holds other colours than its value gives (another program wrote them).
  auto& group = dynamic_cast<TAfxGroupObj&>(*symbol->Children[5]);
  // Written straight to the brushes, past the label, so nothing repaints them before the page is
  // stored.
  for (size_t i = 4; i < 8; ++i)
    dynamic_cast<TAfxRectangleObj&>(*group.Children[i]).BrushColour = Unpainted;
  // Storing and undoing writes the page out and reads it back, which serves here as loading a file
  // with the wrong colours.
  StoreUndo(f.doc, "test");
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  // Undo builds the page's objects anew, so the symbol is looked up again instead of using the
  // earlier pointer.
  const TAfxSymbolObj* loaded = nullptr;
  for (const auto& o : f.page().Objects)
    if (const auto* s = dynamic_cast<const TAfxSymbolObj*>(o.get())) loaded = s;
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(BandColours(*loaded, 5), Colours({bcYellow, bcViolet, bcRed, bcGold}));
}

} // namespace tsx
