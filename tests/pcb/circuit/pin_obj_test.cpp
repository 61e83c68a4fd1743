// The pin's record byte for byte, its names, handles and snapping, and what it draws under each
// of the view's pin switches.
#include "symbol_fixture.h"

#include "drawing/groups/group_obj.h"
#include "framework/document/drawing_state.h"
#include "framework/view/document_view.h"
#include "platform/canvas_recording.h"
#include "platform/exceptions.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

struct PinObj : ::testing::Test, TSymbolTest
{
};

// The scope opens and closes around the one write, so every call gives a record that stands by
// itself. That is what lets InputPinRecord begin with a first-of-its-class reference whichever
// tests ran before.
Bytes RecordOf(const TAfxPersistent& obj)
{
  TMemoryStream s;
  TObjectStreamingScope scope;
  WriteStreamObject(s, &obj);
  return s.Bytes();
}

// The caller owns the object. What the reader throws passes straight through, and
// KindsNoPinHasAreRefused depends on that.
std::unique_ptr<TAfxDocumentObj> ReadBack(const Bytes& bytes)
{
  TMemoryStream s(bytes);
  TObjectStreamingScope scope;
  return ReadOwnedStreamObject<TAfxDocumentObj>(s);
}

// An input pin numbered 12 at (970, 970, 1030, 1030).
const Bytes InputPinRecord = {
    0xEB, 0x03, 0x01, 0x00,                         // reference: class 1003, first of its class
    0xEB, 0x03,                                     // header
    0xCA, 0x03, 0xCA, 0x03, 0x06, 0x04, 0x06, 0x04, // bounds 970, 970, 1030, 1030
    0x11, 0x80,                                     // current form, layer 17
    0x00,                                           // kind: input (before the number)
    0x0C, 0x00,                                     // number 12
};

// Installs the view's pin switches for a test and puts the previous ones back.
struct TPinDisplayScope
{
  // The query that was installed before this scope. It is held here until the destructor hands it
  // back.
  TPinDisplayQuery previous;
  // The lambda keeps its own copy of the switches, so it does not depend on the argument's
  // lifetime, and it gives the same answer for every view.
  explicit TPinDisplayScope(TPinDisplay d)
      : previous(SetPinDisplayQuery([d](const TAfxDocumentView&) { return d; }))
  {
  }
  // Puts back what the constructor found, so nested scopes have to end in the reverse order of
  // their creation, as local variables do.
  ~TPinDisplayScope() { SetPinDisplayQuery(std::move(previous)); }
};

} // namespace

TEST_F(PinObj, NewPinIsSixtyUnitsSquareOnThePinsLayerWithTheProposedKindAndNumber)
{
  // The proposal is global and CreatePinAt takes it at the moment of the call, so it has to be set
  // first.
  DefaultPinKind() = pkOutput;
  DefaultPinNumber() = 7;
  auto pin = CreatePinAt({1000, 1000});
  // Put back before the checks, so that later tests start from PCB pin 1. The pin keeps output and
  // 7, because it holds its own values and does not look the proposal up again.
  DefaultPinKind() = pkPcb;
  DefaultPinNumber() = 1;
  // The point becomes the centre: 30 units to each side of 1000 gives 970 to 1030.
  EXPECT_EQ(pin->Bounds, (TRect{970, 970, 1030, 1030}));
  EXPECT_EQ(pin->Layer, 17);
  EXPECT_EQ(pin->PinKind, pkOutput);
  EXPECT_EQ(pin->PinNumber, 7);
  EXPECT_EQ(pin->Centre(), (TPoint{1000, 1000}));
}

TEST_F(PinObj, RecordMatchesTheHandWorkedBytesAndReadsBack)
{
  DefaultPinKind() = pkInput;
  DefaultPinNumber() = 12;
  auto pin = CreatePinAt({1000, 1000});
  DefaultPinKind() = pkPcb;
  DefaultPinNumber() = 1;
  EXPECT_EQ(RecordOf(*pin), InputPinRecord);
  auto back = ReadBack(InputPinRecord);
  auto* p = dynamic_cast<TPinObj*>(back.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->PinKind, pkInput);
  EXPECT_EQ(p->PinNumber, 12);
  EXPECT_EQ(p->NetId, 0) << "not stored";
  EXPECT_EQ(p->Bounds, pin->Bounds);
}

TEST_F(PinObj, ClipboardRecordAppendsKindAndNumberToTheCopyRecord)
{
  auto pin = MakePin({0, 0, 60, 60}, pkPower, 99);
  TMemoryStream s;
  pin->StoreCopy(s);
  const Bytes b = s.Bytes();
  // Bounds (8), layer word, five flag bytes, then kind 5 and number 99.
  ASSERT_EQ(b.size(), 18u);
  // The number follows the kind with its low byte first, so 99 is 0x63, 0x00.
  EXPECT_EQ(Bytes(b.end() - 3, b.end()), (Bytes{0x05, 0x63, 0x00}));
  TMemoryStream in(b);
  // A default-made pin is enough to load into, since kind and number both come from the record.
  TPinObj back;
  back.LoadCopy(in);
  EXPECT_EQ(back.PinKind, pkPower);
  EXPECT_EQ(back.PinNumber, 99);
}

TEST_F(PinObj, KindsNoPinHasAreRefused)
{
  for (uint8_t kind : {uint8_t(7), uint8_t(13), uint8_t(255)}) {
    SCOPED_TRACE(int(kind));
    Bytes b = InputPinRecord;
    // Offset 16 is the kind: 4 bytes of reference, 2 of header, 8 of bounds and 2 of form and
    // layer stand before it. A change in that layout moves this index.
    b[16] = kind;
    EXPECT_THROW(ReadBack(b), ETsxError);
  }
  Bytes shortRecord = InputPinRecord;
  // Cuts the two-byte number in half, so the record ends in the middle of a field.
  shortRecord.pop_back();
  EXPECT_THROW(ReadBack(shortRecord), ETsxError);
  Bytes systemBlock = InputPinRecord;
  // A kind that pins do have passes in the same slot, so the refusals above come from the values
  // themselves and not from patching the byte.
  systemBlock[16] = pkSystemBlock;
  EXPECT_NO_THROW(ReadBack(systemBlock));
}

TEST_F(PinObj, KindNamesCarryTheNumber)
{
  // Each pin is given number 12. Origin and system block pins have a fixed text instead, so their
  // number does not show in the name.
  const struct
  {
    uint8_t kind;
    const char* name;
  } cases[] = {
      {pkInput, "Input Pin [12]"},
      {pkOutput, "Output Pin [12]"},
      {pkInputOutput, "Input/Output Pin [12]"},
      {pkPcb, "Pin [12]"},
      {pkOrigin, "Pin [Symbol Origin]"},
      {pkPower, "Power/Ground Pin [12]"},
      {pkSystemBlock, "Pin [System Block Connection]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pin = MakePin({0, 0, 60, 60}, c.kind, 12);
    EXPECT_EQ(pin->GetKindName(), c.name);
  }
}

TEST_F(PinObj, HandlesSitOutsideTheCornersAndTheCentreIsThePivot)
{
  auto pin = MakePin({0, 0, 60, 60}, pkPcb, 1);
  EXPECT_EQ(pin->GetHandles(), (THandleSet{207, 209, 212, 214}));
  // The offsets are one less than the handle size, and their signs differ from corner to corner.
  // Handle 208 is not in the pin's set and gets no offset at all.
  const int s = DocState().HandleSize - 1;
  EXPECT_EQ(pin->GetHandleDirection(207), (TPoint{s, s}));
  EXPECT_EQ(pin->GetHandleDirection(209), (TPoint{-s, s}));
  EXPECT_EQ(pin->GetHandleDirection(212), (TPoint{s, -s}));
  EXPECT_EQ(pin->GetHandleDirection(214), (TPoint{-s, -s}));
  EXPECT_EQ(pin->GetHandleDirection(208), (TPoint{0, 0}));
  EXPECT_EQ(pin->GetHandleName(207), "pin");
  EXPECT_TRUE(pin->IsHandleHollow(207));
  // Pivots are counted in 20000ths of the frame, so 10000 on both axes is the middle.
  EXPECT_EQ(pin->GetPivot(), (TPoint{10000, 10000}));
  EXPECT_EQ(pin->GetAnchor(), (TPoint{10000, 10000}));
  EXPECT_EQ(pin->GetLineWidth(nullptr), 120);
  EXPECT_EQ(pin->GetHitWidth(nullptr), 1);
  EXPECT_FALSE(pin->CanChangeLayer());
}

// Each axis is measured separately and the limit itself still counts. A point 40 off on both axes
// snaps although it is about 57 units away in a straight line, while 41 on a single axis does not.
// System blocks answer the far call alone, with 400 in place of 40.
TEST_F(PinObj, PointsWithinFortyUnitsSnapToTheCentreAndSystemBlocksFromFarOnly)
{
  TAfxDocumentView view;
  const struct
  {
    const char* name;
    uint8_t kind;
    TPoint p;
    bool nearSnaps, farSnaps;
  } cases[] = {
      {"40 on both axes", pkInput, {1040, 960}, true, false},
      {"41 on one axis", pkInput, {1041, 1000}, false, false},
      {"PCB pin", pkPcb, {1000, 1039}, true, false},
      {"origin pin", pkOrigin, {1000, 1000}, true, false},
      {"system block near by", pkSystemBlock, {1040, 1000}, false, true},
      {"system block 400 away", pkSystemBlock, {1400, 600}, false, true},
      {"system block 401 away", pkSystemBlock, {1401, 1000}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pin = MakePin({970, 970, 1030, 1030}, c.kind, 1);
    std::string hint;
    // The point goes in and comes out through the same variable. A snap replaces it with the
    // centre, and a refusal must leave it as it was.
    TPoint p = c.p;
    EXPECT_EQ(pin->SnapToNearPoint(&view, p, 17, hint, 0), c.nearSnaps);
    EXPECT_EQ(p, (c.nearSnaps ? TPoint{1000, 1000} : c.p));
    // The near call may have moved the point to the centre, so the far call has to start again
    // from the case's own point.
    p = c.p;
    EXPECT_EQ(pin->SnapToFarPoint(&view, p, 17, hint, 0), c.farSnaps);
    EXPECT_EQ(p, (c.farSnaps ? TPoint{1000, 1000} : c.p));
  }
}

TEST_F(PinObj, SettingKindAndNumberMarksTheDocumentUnlessThePinIsAMember)
{
  TDocFixture f;
  auto* pin =
      static_cast<TPinObj*>(f.doc->AddObjectToPage(&f.page(), MakePin({0, 0, 60, 60}, pkPcb, 1)));
  // Cleared after the pin is on the page, so that a set flag can be traced to SetPinKindAndNumber
  // alone.
  f.doc->Modified = false;
  SetPinKindAndNumber(*pin, pkOutput, 4);
  EXPECT_EQ(pin->PinKind, pkOutput);
  EXPECT_EQ(pin->PinNumber, 4);
  EXPECT_TRUE(f.doc->Modified);

  auto symbol = MakeSymbol({0, 0, 100, 100});
  AddPin(*symbol, {0, 0, 60, 60}, pkPcb, 1);
  // Taken before the symbol is moved into the document. The move passes on ownership of the symbol
  // and leaves the child where it is in memory, so the pointer stays good.
  auto* member = static_cast<TPinObj*>(symbol->Children[0].get());
  f.doc->AddObjectToPage(&f.page(), std::move(symbol));
  f.doc->Modified = false;
  SetPinKindAndNumber(*member, pkPcb, 2);
  EXPECT_EQ(member->PinNumber, 2);
  EXPECT_FALSE(f.doc->Modified);
}

TEST_F(PinObj, EachKindDrawsItsShapeAndTheNumberBesideIt)
{
  auto& ds = DrawingState();
  // This flag is shared by all drawing, so its value is kept here and put back after the loop.
  const bool kept = ds.LayerKeepsObjectColours[17];
  ds.LayerKeepsObjectColours[17] = true;
  ds.DrawingLayer = 17;
  TPinDisplayScope display(TPinDisplay{});
  TAfxDocumentView view;
  // Draw places the shape by this rectangle and not by the pin's bounds, which is why the pins
  // below can sit at 0 to 60. One fifth of 60 is 12, so the cross runs from 112 to 148. Rectangle
  // and Ellipse leave out their right and bottom edges, hence 161 and 149.
  const TRect r{100, 100, 160, 160}; // 60 x 60: the inner box is 12 in from each side
  const struct
  {
    uint8_t kind;
    std::vector<std::string> calls;
  } cases[] = {
      {pkInput, {"Rectangle(100,100,161,161)", "TextOut(175,40,\"3\")"}},
      {pkPower, {"Rectangle(100,100,161,161)", "TextOut(175,40,\"3\")"}},
      {pkPcb,
       {"MoveTo(112,112)", "LineTo(148,148)", "MoveTo(148,112)", "LineTo(112,148)",
        "TextOut(140,40,\"3\")"}},
      {pkOrigin,
       {"Ellipse(112,112,149,149)", "MoveTo(100,130)", "LineTo(160,130)", "MoveTo(130,100)",
        "LineTo(130,160)"}},
      {pkSystemBlock, {"Rectangle(100,100,160,160)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    auto pin = MakePin({0, 0, 60, 60}, c.kind, 3);
    TRecordingCanvas canvas;
    pin->Draw(canvas, &view, dmNormal, r, 17);
    EXPECT_EQ(canvas.CallNames(), c.calls);
    for (const auto& call : canvas.Calls()) {
      EXPECT_EQ(call.state.pen.color, TColor(0x000000FF)) << call.ToString();
      EXPECT_EQ(call.state.pen.style, psInsideFrame);
      // The alignment and font checks apply to the number, so the strokes of the shape stop here.
      if (call.name != "TextOut") continue;
      EXPECT_EQ(call.state.textAlign, c.kind == pkPcb ? taCenter : taLeft)
          << "PCB numbers centred over the cross, others left of the box";
      EXPECT_EQ(call.state.font.color, TColor(0x000000FF)) << "numbers in the pin colour";
    }
    EXPECT_EQ(canvas.State().textAlign, taLeft | taTop) << "the alignment is put back";
  }
  ds.LayerKeepsObjectColours[17] = kept;
}

TEST_F(PinObj, ViewSwitchesDecideWhichPinsAreDrawn)
{
  TAfxDocumentView view;
  const TRect r{100, 100, 160, 160};
  // Draws the pin once under the given switches and returns the calls made; an empty list means
  // that the pin was left out. The switches are put back before the next call.
  const auto drawn = [&](TPinObj& pin, const TPinDisplay& d, uint8_t mode = dmNormal) {
    TPinDisplayScope display(d);
    TRecordingCanvas canvas;
    pin.Draw(canvas, &view, mode, r, 17);
    return canvas.CallNames();
  };
  // The defaults show everything, and each of the sets below turns off a single switch.
  TPinDisplay all;
  TPinDisplay hidden;
  hidden.ShowPins = false;
  TPinDisplay noneInside;
  noneInside.ShowPinsInsideSymbols = false;
  TPinDisplay noOrigins;
  noOrigins.ShowOriginPinsInside = false;
  TPinDisplay noNumbers;
  noNumbers.ShowPinNumbers = false;

  auto loose = MakePin({0, 0, 60, 60}, pkInput, 1);
  EXPECT_EQ(drawn(*loose, all).size(), 2u) << "box and number";
  EXPECT_TRUE(drawn(*loose, hidden).empty());
  EXPECT_EQ(drawn(*loose, noneInside).size(), 2u) << "not inside a symbol";
  EXPECT_EQ(drawn(*loose, noNumbers).size(), 1u);
  EXPECT_EQ(drawn(*loose, all, dmQuick).size(), 1u) << "numbers only in the normal mode";

  auto symbol = MakeSymbol({0, 0, 100, 100});
  AddPin(*symbol, {0, 0, 60, 60}, pkOrigin, 0);
  AddPin(*symbol, {0, 0, 60, 60}, pkSystemBlock, 0);
  symbol->PropagateGroupFlags();
  auto& origin = static_cast<TPinObj&>(*symbol->Children[0]);
  auto& system = static_cast<TPinObj&>(*symbol->Children[1]);
  // The circle and the four calls of its cross. An origin pin has no number to add.
  EXPECT_EQ(drawn(origin, all).size(), 5u);
  EXPECT_TRUE(drawn(origin, noneInside).empty());
  EXPECT_TRUE(drawn(origin, noOrigins).empty());
  EXPECT_TRUE(drawn(system, all).empty()) << "never inside a symbol";

  // Origin pins are drawn when loose and inside a symbol, so a plain group has to be told apart
  // from a symbol.
  TAfxGroupObj group;
  group.CreateRect({0, 0, 100, 100});
  group.Initialize();
  group.AppendChild(MakePin({0, 0, 60, 60}, pkOrigin, 0));
  EXPECT_TRUE(drawn(static_cast<TPinObj&>(*group.Children[0]), all).empty())
      << "an origin pin in a plain group is never drawn";
}

} // namespace tsx
