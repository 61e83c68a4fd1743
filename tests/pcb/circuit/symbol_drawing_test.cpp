// A symbol draws its pins where its frame places them at the size it is drawn, and is hit where
// a child lies (on a pin's right and bottom edges too), not in the empty parts of its bounds.
#include "symbol_fixture.h"

#include "framework/document/drawing_state.h"
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

struct SymbolDrawing : ::testing::Test, TSymbolTest
{
};

} // namespace

TEST_F(SymbolDrawing, PinsAreDrawnScaledIntoTheRectangleAsked)
{
  auto& ds = DrawingState();
  const bool kept = ds.LayerKeepsObjectColours[17];
  ds.LayerKeepsObjectColours[17] = true;
  auto s = MakeSymbol({0, 0, 200, 100});
  AddPin(*s, {0, 0, 60, 60}, pkSystemBlock, 0);
  AddPin(*s, {100, 40, 160, 100}, pkPcb, 2);
  s->PropagateGroupFlags();
  TRecordingCanvas canvas;
  // Twice the size at (1000, 1000): the PCB pin lies on (1200, 1080, 1320, 1200).
  s->Draw(canvas, nullptr, dmNormal, {1000, 1000, 1400, 1200}, AllLayers);
  ds.LayerKeepsObjectColours[17] = kept;
  // Its cross is the inner box 24 in from each side, then its number above it.
  const std::vector<std::string> expected = {"MoveTo(1224,1104)", "LineTo(1296,1176)",
                                             "MoveTo(1296,1104)", "LineTo(1224,1176)",
                                             "TextOut(1280,960,\"2\")"};
  EXPECT_EQ(canvas.CallNames(), expected) << "a system-block pin inside a symbol is not drawn";
}

TEST_F(SymbolDrawing, ASymbolIsHitOnItsChildrenOnly)
{
  auto s = MakeSymbol({1000, 1000, 1200, 1100});
  AddPin(*s, {0, 0, 60, 60}, pkPcb, 1);
  AddPin(*s, {140, 40, 200, 100}, pkInput, 2);
  const struct
  {
    const char* name;
    TPoint p;
    THandleCode hit;
  } cases[] = {
      {"inside the first pin", {1030, 1030}, HitInside},
      {"inside the second pin", {1150, 1090}, HitInside},
      {"on a pin's right edge (the hit width of 1)", {1060, 1030}, HitInside},
      {"one beyond it", {1061, 1030}, HitOutside},
      {"the empty middle", {1100, 1020}, HitOutside},
      {"outside the symbol", {900, 900}, HitOutside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s->HitTest(c.p, s->Bounds, nullptr, false, AllLayers), c.hit);
  }
}

} // namespace tsx
