// The labels of a symbol: made, retexted and deleted through their slots, placed beside the
// symbol, following its moves, going with it when it is deleted and leaving it when deleted
// alone, and opening the properties dialog when edited.
#include "symbol_fixture.h"

#include "framework/view/document_view.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// The tests put symbols on the page of a document with Add, give them texts through SetLabelText
// or UpdateSymbolIdentifier, and then look at the page's object count, the slots and the label
// positions. A label is reached in two steps: LabelSlots holds an index into Labels, or -1 for
// none, and Labels points at text objects that sit on the page beside the symbol. Making, deleting
// or moving either party therefore has to keep the slots, the list and the page in step.
struct SymbolLabels : ::testing::Test, TSymbolTest
{
  TDocFixture f;
  TAfxSymbolObj* Add(const TRect& r)
  {
    auto made = MakeSymbol(r);
    return static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  }
  // A label is a page object in its own right, so one symbol with both labels counts as 3.
  size_t PageCount() const { return f.doc->FirstPage()->Objects.size(); }
};

TPoint TopLeftOf(const TAfxDocumentObj& o)
{
  return o.Bounds.TopLeft();
}

} // namespace

TEST_F(SymbolLabels, IdentifierAndValueLabelsAreMadeOnThePageWithTheirFonts)
{
  TAfxSymbolObj* s = Add({1000, 1000, 1200, 1100});
  s->Prefix = "IC";
  s->Number = 2;
  s->Gate = 2;
  s->Value = "555";
  UpdateSymbolIdentifier(*s);
  ASSERT_EQ(PageCount(), 3u);
  // The identifier label is made first and takes index 0 of Labels, the value label index 1; the
  // last two slots stay empty.
  EXPECT_EQ(s->LabelSlots, (std::array<int16_t, 4>{0, 1, -1, -1}));
  const struct
  {
    int slot;
    const char* text;
    uint8_t style;
  } cases[] = {{IdentifierSlot, "IC2b", 3}, {ValueSlot, "555", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TAfxTextObj* label = s->SlotLabel(c.slot);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, c.text);
    EXPECT_EQ(label->LabelOwner, s);
    EXPECT_EQ(label->FontName, "Arial");
    EXPECT_EQ(label->FontSize, 8);
    EXPECT_EQ(label->FontStyle, c.style) << "bold italic identifiers, plain values";
    EXPECT_EQ(label->Layer, 11) << "a PCB symbol's labels are on the front silk screen";
    EXPECT_FALSE(label->GroupMember);
  }
  // With a gate set, the identifier loses its last character, the gate letter: "IC2b" gives "IC2".
  // The value has no such letter and comes back whole.
  EXPECT_EQ(SymbolLabelTextWithoutPart(IdentifierSlot, *s), "IC2");
  EXPECT_EQ(SymbolLabelTextWithoutPart(ValueSlot, *s), "555");
  s->Gate = 0;
  EXPECT_EQ(SymbolLabelTextWithoutPart(IdentifierSlot, *s), "IC2b") << "gate 0 keeps it whole";
}

TEST_F(SymbolLabels, CircuitSymbolLabelsAreOnTheCircuitLayerAndOneCharacterIsNeverShortened)
{
  TAfxSymbolObj* s = Add({0, 0, 200, 100});
  // A non-empty MakePcbSymbol makes this a circuit symbol. It is set before the label is made,
  // which is when the layer is expected to be 15 instead of 11.
  s->MakePcbSymbol = "RES:4";
  s->Gate = 1;
  s->Identifier = "Q";
  s->SetLabelText(IdentifierSlot, "Q");
  ASSERT_NE(s->SlotLabel(IdentifierSlot), nullptr);
  EXPECT_EQ(s->SlotLabel(IdentifierSlot)->Layer, 15);
  EXPECT_EQ(SymbolLabelTextWithoutPart(IdentifierSlot, *s), "Q");
}

TEST_F(SymbolLabels, LabelsGoAboveAndBelowAWideSymbolAndRightOfATallOne)
{
  // The choice turns on height against 6/5 of the width: at width 100 a height of 119 still puts
  // the labels above and below, and 120 puts them to the right.
  const struct
  {
    const char* name;
    TRect bounds;
    bool beside;
  } cases[] = {
      {"wide", {1000, 1000, 1200, 1100}, false},
      {"square", {1000, 1000, 1100, 1100}, false},
      {"just under 6/5 high", {1000, 1000, 1100, 1119}, false},
      {"6/5 high", {1000, 1000, 1100, 1120}, true},
      {"tall", {1000, 1000, 1100, 1300}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAfxSymbolObj* s = Add(c.bounds);
    s->SetLabelText(IdentifierSlot, "R12");
    s->SetLabelText(ValueSlot, "4k7");
    const TRect b = c.bounds;
    const int cx = (b.right - b.left) / 2 + b.left, cy = (b.bottom - b.top) / 2 + b.top;
    TAfxTextObj* id = s->SlotLabel(IdentifierSlot);
    TAfxTextObj* value = s->SlotLabel(ValueSlot);
    ASSERT_TRUE(id && value);
    const int iw = id->Bounds.Width(), ih = id->Bounds.Height();
    const int vw = value->Bounds.Width();
    ASSERT_GT(iw, 1) << "measured, not the 1 x 1 it was made on";
    if (c.beside) {
      // The identifier ends 10 below the centre line and the value starts on it. For the tall case
      // cy is 1150, so the value's corner is (1140, 1150) and the identifier's bottom is at 1160.
      EXPECT_EQ(TopLeftOf(*id), (TPoint{b.right + 40, cy + 10 - ih}));
      EXPECT_EQ(TopLeftOf(*value), (TPoint{b.right + 40, cy}));
    } else {
      // Each label is centred by its own measured width. For the wide case cx is 1100: the
      // identifier is centred on 1120 with its bottom on the symbol's top edge, the value on 1110
      // with its top at 1120.
      EXPECT_EQ(TopLeftOf(*id), (TPoint{cx + 20 - iw / 2, b.top - ih}));
      EXPECT_EQ(TopLeftOf(*value), (TPoint{cx + 10 - vw / 2, b.bottom + 20}));
    }
  }
}

TEST_F(SymbolLabels, AnEmptyValueDeletesItsLabelAndANewValueMakesOneAgain)
{
  TAfxSymbolObj* s = Add({1000, 1000, 1100, 1300});
  s->SetLabelText(IdentifierSlot, "C1");
  s->SetLabelText(ValueSlot, "10n");
  ASSERT_EQ(PageCount(), 3u);
  s->SetLabelText(ValueSlot, "");
  EXPECT_EQ(PageCount(), 2u) << "the label left the page";
  EXPECT_EQ(s->SlotLabel(ValueSlot), nullptr);
  EXPECT_EQ(s->Labels.size(), 1u);
  s->SetLabelText(ValueSlot, "22n");
  ASSERT_NE(s->SlotLabel(ValueSlot), nullptr);
  EXPECT_EQ(SymbolLabelText(ValueSlot, *s), "22n");
  EXPECT_EQ(s->SlotLabel(ValueSlot)->Bounds.left, 1140) << "right of the tall symbol";
  s->SetLabelText(ValueSlot, "47n");
  EXPECT_EQ(PageCount(), 3u) << "retexted, not made again";
  EXPECT_EQ(SymbolLabelText(ValueSlot, *s), "47n");
}

TEST_F(SymbolLabels, DeletingALabelAloneFreesItsSlotAndRenumbersTheOthers)
{
  TAfxSymbolObj* s = Add({0, 0, 200, 100});
  s->SetLabelText(IdentifierSlot, "D1");
  s->SetLabelText(ValueSlot, "1N4148");
  TAfxTextObj* id = s->SlotLabel(IdentifierSlot);
  TAfxTextObj* value = s->SlotLabel(ValueSlot);
  // Removing entry 0 of Labels moves the value from index 1 to 0, so its slot has to be
  // renumbered; a stale 1 would point past the end of the list.
  id->Delete();
  EXPECT_EQ(s->LabelSlots, (std::array<int16_t, 4>{-1, 0, -1, -1}));
  ASSERT_EQ(s->Labels.size(), 1u);
  EXPECT_EQ(s->Labels[0], value);
  EXPECT_EQ(SymbolLabelText(ValueSlot, *s), "1N4148");
  EXPECT_EQ(PageCount(), 2u);
}

TEST_F(SymbolLabels, DeletingTheSymbolDeletesItsLabels)
{
  TAfxSymbolObj* s = Add({0, 0, 200, 100});
  Add({500, 500, 600, 600}); // another symbol stays
  s->SetLabelText(IdentifierSlot, "T1");
  s->SetLabelText(ValueSlot, "BC547");
  ASSERT_EQ(PageCount(), 4u);
  s->Delete();
  EXPECT_EQ(PageCount(), 1u);
}

TEST_F(SymbolLabels, LabelsFollowAMovedSymbolUnlessTheyMoveThemselves)
{
  TAfxSymbolObj* s = Add({1000, 1000, 1200, 1100});
  s->SetLabelText(IdentifierSlot, "R1");
  s->SetLabelText(ValueSlot, "1k");
  TAfxTextObj* id = s->SlotLabel(IdentifierSlot);
  TAfxTextObj* value = s->SlotLabel(ValueSlot);
  const TPoint idAt = TopLeftOf(*id), valueAt = TopLeftOf(*value);

  s->SetBounds({1050, 980, 1250, 1080}, nullptr);
  EXPECT_EQ(TopLeftOf(*id), (TPoint{idAt.x + 50, idAt.y - 20}));
  EXPECT_EQ(TopLeftOf(*value), (TPoint{valueAt.x + 50, valueAt.y - 20}));

  // The second move is 100 to the right with the value selected in the view that is passed along.
  // The identifier ends up 150 from its start, while the value keeps the 50 of the first move, so
  // that moving the whole selection does not shift it twice.
  TAfxDocumentView view;
  view.SuppressDrawing = true;
  view.Select(value, false);
  s->SetBounds({1150, 980, 1350, 1080}, &view);
  EXPECT_EQ(TopLeftOf(*id), (TPoint{idAt.x + 150, idAt.y - 20}));
  EXPECT_EQ(TopLeftOf(*value), (TPoint{valueAt.x + 50, valueAt.y - 20}))
      << "a selected label makes its own move";
}

TEST_F(SymbolLabels, TurningAWideSymbolPutsItsLabelsToItsRight)
{
  TAfxSymbolObj* s = Add({1000, 1000, 1200, 1100});
  s->SetLabelText(IdentifierSlot, "R1");
  // The turn makes the 200 x 100 symbol 100 x 200, which is past the 6/5 limit, so the label
  // changes sides as well as following.
  s->RotateRight();
  ASSERT_GT(s->Bounds.Height(), s->Bounds.Width());
  EXPECT_EQ(s->SlotLabel(IdentifierSlot)->Bounds.left, s->Bounds.right + 40);
}

TEST_F(SymbolLabels, LabelsNotSelectedTravelWithACopiedSymbol)
{
  TAfxSymbolObj* s = Add({0, 0, 200, 100});
  s->SetLabelText(IdentifierSlot, "R1");
  s->SetLabelText(ValueSlot, "1k");
  std::vector<TAfxDocumentObj*> list{s};
  s->AddDependents(list);
  EXPECT_EQ(list, (std::vector<TAfxDocumentObj*>{s, s->SlotLabel(0), s->SlotLabel(1)}));
}

TEST_F(SymbolLabels, EditingALabelOpensThePropertiesWithItsField)
{
  std::vector<std::pair<TAfxSymbolObj*, TSymbolEditFocus>> opened;
  // The handler captures the local list by reference, so the previous handler is put back before
  // the test ends; otherwise a later edit would write to a destroyed vector.
  auto previous = SetSymbolPropertiesHandler(
      [&](TAfxSymbolObj* symbol, TSymbolEditFocus focus) { opened.emplace_back(symbol, focus); });
  TAfxSymbolObj* s = Add({0, 0, 200, 100});
  s->SetLabelText(IdentifierSlot, "R1");
  s->SetLabelText(ValueSlot, "1k");
  s->SlotLabel(ValueSlot)->EditItem();
  s->SlotLabel(IdentifierSlot)->EditItem();
  s->EditItem();
  TAfxTextObj* stranger = AddText(*f.doc, "note", {0, 0});
  s->EditLabel(stranger);
  SetSymbolPropertiesHandler(std::move(previous));
  const std::vector<std::pair<TAfxSymbolObj*, TSymbolEditFocus>> expected = {
      {s, TSymbolEditFocus::Value}, {s, TSymbolEditFocus::Number}, {s, TSymbolEditFocus::None}};
  EXPECT_EQ(opened, expected) << "a text that is not its label opens nothing";
}

} // namespace tsx
