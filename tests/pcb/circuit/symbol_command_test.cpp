// Make Symbol, Break Symbol and the labels that stay with their symbols.
#include "numbering_fixture.h"

#include "drawing/shapes/relative_frame.h"
#include "pcb/circuit/symbol_commands.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// One opening of the properties dialog, with the state it was opened in.
struct TPropertiesCall
{
  TAfxSymbolObj* symbol;
  TSymbolEditFocus focus;
  // Copied during the call, because the flag is down again by the time MakeSymbolFromSelection
  // returns.
  bool makingSymbol;
};

// Records the properties dialog's openings while it lives.
struct TPropertiesRecorder
{
  std::vector<TPropertiesCall> calls;
  TSymbolPropertiesHandler previous;
  TPropertiesRecorder()
  {
    // The handler writes into this recorder, so the recorder has to stay at its address until the
    // destructor takes the handler out.
    previous = SetSymbolPropertiesHandler([this](TAfxSymbolObj* s, TSymbolEditFocus focus) {
      calls.push_back({s, focus, PcbDefaults().MakingSymbol});
    });
  }
  ~TPropertiesRecorder() { SetSymbolPropertiesHandler(previous); }
};

// The page owns the rectangle and the returned pointer is borrowed. The command tests rely on the
// object's address to recognise it after it has moved into a symbol or out of one.
TAfxRectangleObj* AddRectangle(TNumberingFixture& f, const TRect& r)
{
  auto made = std::make_unique<TAfxRectangleObj>();
  made->CreateRectangle(r.TopLeft(), {r.right, r.bottom});
  return static_cast<TAfxRectangleObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
}

// A snapshot of the page by address and order. Comparing two of them shows objects added, removed,
// replaced or reordered, but not objects changed in place.
std::vector<TAfxDocumentObj*> PageObjects(TNumberingFixture& f)
{
  std::vector<TAfxDocumentObj*> objects;
  for (auto& o : f.page().Objects)
    objects.push_back(o.get());
  return objects;
}

} // namespace

TEST(SymbolCommands, MakeSymbolGathersTheSelectionIntoOneSymbol)
{
  TNumberingFixture f;
  TAfxRectangleObj* a = AddRectangle(f, {100, 100, 300, 200});
  TAfxRectangleObj* b = AddRectangle(f, {500, 150, 700, 400});
  TAfxRectangleObj* outside = AddRectangle(f, {2000, 2000, 2100, 2100});
  // Selected against the page order, so that the order of the children tells which of the two the
  // command follows.
  f.view->Select(b, false);
  f.view->Select(a, true);
  TPropertiesRecorder properties;

  MakeSymbolFromSelection();
  // Two of the three objects went into the symbol, which is added after the one left over.
  ASSERT_EQ(f.page().Objects.size(), 2u);
  EXPECT_EQ(f.page().Objects[0].get(), outside);
  auto* symbol = dynamic_cast<TAfxSymbolObj*>(f.page().Objects[1].get());
  ASSERT_NE(symbol, nullptr);
  // The frame is the union of both rectangles: the left and top come from the first, the right and
  // bottom from the second. Its size, 600 x 300, becomes the reference size.
  EXPECT_EQ(symbol->Bounds, (TRect{100, 100, 700, 400}));
  EXPECT_EQ(symbol->ReferenceSize(), (TPoint{600, 300}));
  ASSERT_EQ(symbol->Children.size(), 2u);
  EXPECT_EQ(symbol->Children[0].get(), b) << "in the order they were selected";
  EXPECT_EQ(symbol->Children[1].get(), a);
  // The corner (100, 100) is taken off: 500 - 100 = 400 and 150 - 100 = 50.
  EXPECT_EQ(b->Bounds, (TRect{400, 50, 600, 300})) << "relative to the symbol's corner";
  EXPECT_EQ(a->Bounds, (TRect{0, 0, 200, 100}));
  for (TAfxDocumentObj* child :
       {static_cast<TAfxDocumentObj*>(a), static_cast<TAfxDocumentObj*>(b)}) {
    EXPECT_TRUE(child->GroupMember);
    EXPECT_EQ(child->Parent, symbol);
    EXPECT_TRUE(child->SymbolMember) << "a part of a symbol";
  }
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{symbol});
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Make Symbol");
  ASSERT_EQ(properties.calls.size(), 1u);
  EXPECT_EQ(properties.calls[0].symbol, nullptr) << "the dialog takes the selected symbol";
  EXPECT_EQ(properties.calls[0].focus, TSymbolEditFocus::None);
  EXPECT_TRUE(properties.calls[0].makingSymbol) << "so the dialog stores no undo step";
  EXPECT_FALSE(PcbDefaults().MakingSymbol);

  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  EXPECT_EQ(f.page().Objects.size(), 3u) << "one step gives the objects back";
}

TEST(SymbolCommands, MakeSymbolRefusesASelectionHoldingASymbol)
{
  const struct
  {
    const char* what;
    bool grouped;
  } cases[] = {{"a selected symbol", false}, {"a symbol inside a selected group", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNumberingFixture f;
    TAfxRectangleObj* r = AddRectangle(f, {100, 100, 300, 200});
    TAfxSymbolObj* symbol = c.grouped ? f.AddGroupedSymbol({"R", 1}) : f.AddSymbol({"R", 1});
    f.view->Select(r, false);
    // In the grouped case the selection holds the group and not the symbol, so the command has to
    // look inside groups as well.
    f.view->Select(c.grouped ? symbol->Parent : symbol, true);
    // Taken before the command, together with the cleared flag below, so that a refusal halfway
    // through the work would show.
    const std::vector<TAfxDocumentObj*> before = PageObjects(f);
    f.doc->Modified = false;
    TPropertiesRecorder properties;
    TMessageRecorder messages;
    MakeSymbolFromSelection();
    EXPECT_EQ(messages.messages, std::vector<std::string>{SymbolOfSymbolsMessage});
    EXPECT_EQ(PageObjects(f), before);
    EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
    EXPECT_FALSE(f.doc->Modified);
    EXPECT_TRUE(properties.calls.empty());
  }
}

TEST(SymbolCommands, MakeSymbolRefusesObjectsTooFarApartForOneFrame)
{
  TNumberingFixture f;
  // From -20000 to 12800 is 32800 units, just over the 32767 that fits in the 16-bit reference
  // width. Each rectangle would fit by itself.
  TAfxRectangleObj* a = AddRectangle(f, {-20000, 100, -19900, 200});
  TAfxRectangleObj* b = AddRectangle(f, {12700, 100, 12800, 200});
  f.view->Select(a, false);
  f.view->Select(b, true);
  const std::vector<TAfxDocumentObj*> before = PageObjects(f);
  TPropertiesRecorder properties;
  TMessageRecorder messages;
  MakeSymbolFromSelection();
  EXPECT_EQ(messages.messages, std::vector<std::string>{FrameTooLargeMessage});
  EXPECT_EQ(PageObjects(f), before);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_TRUE(properties.calls.empty());
}

// There is nothing to gather, so the command ends before the undo step and before the dialog.
TEST(SymbolCommands, MakeSymbolWithoutASelectionDoesNothing)
{
  TNumberingFixture f;
  AddRectangle(f, {100, 100, 300, 200});
  TPropertiesRecorder properties;
  MakeSymbolFromSelection();
  EXPECT_EQ(f.page().Objects.size(), 1u);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_TRUE(properties.calls.empty());
}

TEST(SymbolCommands, ALabelTakenIntoASymbolLeavesItsOwner)
{
  TNumberingFixture f;
  TAfxSymbolObj* owner = f.AddSymbol({"R", 1}, {3000, 3000});
  owner->Value = "10K";
  UpdateSymbolIdentifier(*owner);
  TAfxTextObj* value = owner->SlotLabel(ValueSlot);
  ASSERT_NE(value, nullptr);
  TAfxRectangleObj* r = AddRectangle(f, {100, 100, 300, 200});
  f.view->Select(r, false);
  // The label is a page object of its own and can be selected without the symbol it belongs to.
  f.view->Select(value, true);
  TPropertiesRecorder properties;
  MakeSymbolFromSelection();
  // The link has to go at both ends, or the old symbol would go on treating a part of another
  // symbol as its label.
  EXPECT_EQ(value->LabelOwner, nullptr);
  EXPECT_EQ(owner->SlotLabel(ValueSlot), nullptr);
  EXPECT_NE(owner->SlotLabel(IdentifierSlot), nullptr) << "the other label stays";
  EXPECT_EQ(value->Parent, f.view->Selection.at(0)) << "it is part of the new symbol";
}

TEST(SymbolCommands, BreakSymbolPlacesEachObjectWhereItWasDrawn)
{
  // The symbol stands at (1000, 1000) and is 800 x 200 now; its children are stored in a frame
  // of the reference size.
  const struct
  {
    const char* what;
    // The size of the frame in which the children are stored. The present size divided by it gives
    // the scale on each axis.
    TPoint reference;
    // The expected places on the page. In the stretched case 800 / 400 doubles the x values: the
    // second child, stored from 200 to 400, lands at 1000 + 400 = 1400 to 1000 + 800 = 1800. The
    // height is 200 / 200, so y is just shifted by 1000. With a reference of 0 there is nothing to
    // divide by, and the scale is taken as 1.
    TRect first, second;
  } cases[] = {
      {"as made", {800, 200}, {1000, 1000, 1200, 1100}, {1200, 1100, 1400, 1200}},
      {"stretched to twice its width",
       {400, 200},
       {1000, 1000, 1400, 1100},
       {1400, 1100, 1800, 1200}},
      {"an empty reference from a damaged file keeps the sizes",
       {0, 0},
       {1000, 1000, 1200, 1100},
       {1200, 1100, 1400, 1200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNumberingFixture f;
    auto made = std::make_unique<TAfxSymbolObj>();
    made->CreateRect({1000, 1000, 1800, 1200});
    // These stay valid through the break, which moves the same objects to the page and makes no
    // copies.
    TAfxRectangleObj* children[2];
    const TRect stored[2] = {{0, 0, 200, 100}, {200, 100, 400, 200}};
    for (int i = 0; i < 2; ++i) {
      auto r = std::make_unique<TAfxRectangleObj>();
      r->CreateRectangle(stored[i].TopLeft(), {stored[i].right, stored[i].bottom});
      children[i] = r.get();
      made->AppendChild(std::move(r));
    }
    // Set by hand once the children are in, so that each case has its own ratio of present size to
    // reference size.
    made->ReferenceWidth = int16_t(c.reference.x);
    made->ReferenceHeight = int16_t(c.reference.y);
    made->PropagateGroupFlags();
    auto* symbol = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
    symbol->Prefix = "R";
    symbol->Number = 1;
    symbol->Value = "10K";
    UpdateSymbolIdentifier(*symbol);
    ASSERT_EQ(f.page().Objects.size(), 3u) << "the symbol and its two labels";
    f.view->Select(symbol, false);

    BreakSelectedSymbols();
    EXPECT_EQ(PageObjects(f), (std::vector<TAfxDocumentObj*>{children[0], children[1]}))
        << "the labels went with the symbol";
    EXPECT_EQ(children[0]->Bounds, c.first);
    EXPECT_EQ(children[1]->Bounds, c.second);
    for (TAfxRectangleObj* child : children) {
      // Back on the page, the children must carry none of the marks of membership, since other
      // code takes a set flag or a parent to mean an object inside a group.
      EXPECT_FALSE(child->GroupMember);
      EXPECT_FALSE(child->SymbolMember);
      EXPECT_EQ(child->Parent, nullptr);
    }
    EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{children[0], children[1]}));
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Break Symbol");
  }
}

TEST(SymbolCommands, BreakingASelectionWithoutSymbolsStoresNoUndoStep)
{
  TNumberingFixture f;
  TAfxRectangleObj* r = AddRectangle(f, {100, 100, 300, 200});
  TAfxSymbolObj* grouped = f.AddGroupedSymbol({"R", 1});
  f.view->Select(r, false);
  // The symbol is reached through its group. Breaking works on symbols that are selected
  // themselves, so this one stays whole.
  f.view->Select(grouped->Parent, true);
  f.doc->Modified = false;
  BreakSelectedSymbols();
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_FALSE(f.doc->Modified);
  // The rectangle and the group; the grouped symbol is not a page object.
  EXPECT_EQ(f.page().Objects.size(), 2u);
}

TEST(SymbolCommands, MakeThenBreakGivesBackTheObjectsWhereTheyWere)
{
  TNumberingFixture f;
  TAfxRectangleObj* a = AddRectangle(f, {300, 100, 400, 250});
  TAfxRectangleObj* b = AddRectangle(f, {100, 500, 600, 700});
  f.view->Select(a, false);
  f.view->Select(b, true);
  TPropertiesRecorder properties;
  MakeSymbolFromSelection();
  // No selecting is needed in between, because making a symbol leaves it as the selection.
  BreakSelectedSymbols();
  EXPECT_EQ(PageObjects(f), (std::vector<TAfxDocumentObj*>{a, b}));
  // Inside the symbol this was (200, 0, 300, 150), relative to the corner (100, 100). The symbol
  // was not resized, so the scale is 1 and adding the corner restores the bounds exactly.
  EXPECT_EQ(a->Bounds, (TRect{300, 100, 400, 250}));
  EXPECT_EQ(b->Bounds, (TRect{100, 500, 600, 700}));
}

// A link is kept when both its ends are in the list and cut when just one is, whichever end that
// may be. The three calls build on each other, each with a shorter list than the one before.
TEST(SymbolCommands, LabelsAndSymbolsLeaveAListTogetherOrApart)
{
  TNumberingFixture f;
  TAfxSymbolObj* symbol = f.AddSymbol({"R", 1});
  symbol->Value = "10K";
  UpdateSymbolIdentifier(*symbol);
  TAfxTextObj* id = symbol->SlotLabel(IdentifierSlot);
  TAfxTextObj* value = symbol->SlotLabel(ValueSlot);
  ASSERT_TRUE(id && value);

  DetachLabelsOutside({symbol, id, value});
  EXPECT_EQ(symbol->SlotLabel(IdentifierSlot), id) << "all of them in the list";
  EXPECT_EQ(value->LabelOwner, symbol);

  DetachLabelsOutside({symbol, id});
  EXPECT_EQ(symbol->SlotLabel(IdentifierSlot), id);
  EXPECT_EQ(symbol->SlotLabel(ValueSlot), nullptr) << "the symbol lets go of the label left out";
  EXPECT_EQ(value->LabelOwner, nullptr);

  DetachLabelsOutside({id});
  EXPECT_EQ(symbol->SlotLabel(IdentifierSlot), nullptr) << "the label leaves its symbol";
  EXPECT_EQ(id->LabelOwner, nullptr);
  EXPECT_TRUE(symbol->Labels.empty());
}

TEST(SymbolCommands, TheFirstSymbolOfADocument)
{
  TNumberingFixture f;
  // Index 0 is also the answer when there is no symbol, so it does not prove that one exists.
  EXPECT_EQ(FirstSymbolIndex(*f.doc), 0);
  EXPECT_EQ(FirstSymbolOffset(*f.doc, {10, 20}), (TPoint{0, 0})) << "an empty page";
  AddRectangle(f, {100, 200, 300, 400});
  EXPECT_EQ(FirstSymbolIndex(*f.doc), 0) << "no symbol";
  // The anchor less the given point: 100 - 10 = 90 and 200 - 20 = 180.
  EXPECT_EQ(FirstSymbolOffset(*f.doc, {10, 20}), (TPoint{90, 180}))
      << "the first object's top-left, its anchor";
  f.AddGroupedSymbol({"R", 1});
  TAfxSymbolObj* symbol = f.AddSymbol({"R", 2}, {1000, 1000}); // 400 x 200
  f.AddSymbol({"R", 3});
  // The rectangle is 0 and the group 1. The index counts page objects of every class, not symbols.
  EXPECT_EQ(FirstSymbolIndex(*f.doc), 2) << "a symbol inside a group does not count";
  // A quarter of the width and half of the height, in 20000ths: 1000 + 400 / 4 = 1100 and 1000 +
  // 200 / 2 = 1100. Once there is a symbol, its pivot point replaces the first object's corner.
  symbol->Pivot = {5000, 10000};
  EXPECT_EQ(FirstSymbolOffset(*f.doc, {300, 200}), (TPoint{1100 - 300, 1100 - 200}));
}

} // namespace tsx
