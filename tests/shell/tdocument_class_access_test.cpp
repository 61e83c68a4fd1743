// Which object classes the program's view shows, hits and selects.
#include "document_fixture.h"
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// The settings of one case. The defaults show everything, and a case changes only what it is
// about.
struct TSwitches
{
  bool pads = true, padsOnly = false, pins = true, nets = true, padLayer = true;
};

// Writes all five settings before asking, so that one view can serve every case and nothing is
// left over from the case before.
uint16_t AccessWith(TDocumentView& v, const TAfxClass& cls, const TSwitches& s)
{
  v.ShowPads = s.pads;
  v.ShowPadsOnly = s.padsOnly;
  v.ShowPins = s.pins;
  v.ShowNets = s.nets;
  // Layer 12 is the pads' own layer: pads stay shown if either it or ShowPads is on.
  v.LayerVisible[12] = s.padLayer;
  return v.ClassAccess(cls);
}

} // namespace

TEST(TDocumentViewClassAccess, TheRulesApplyInOrderAndTheFirstThatFitsDecides)
{
  RegisterKindTestClasses();
  TDocumentView view;
  const TSwitches defaults;
  // Only padsOnly differs from the defaults, so pins and nets are still switched on. That they are
  // hidden shows that the pads-only rule comes before theirs.
  TSwitches padsOnly;
  padsOnly.padsOnly = true;
  TSwitches noPads;
  noPads.pads = false;
  noPads.padLayer = false;
  // A copy of noPads with the layer turned on again, to test the layer without ShowPads.
  TSwitches padLayerOnly = noPads;
  padLayerOnly.padLayer = true;
  TSwitches hidden;
  hidden.pins = false;
  hidden.nets = false;
  const struct
  {
    const char* what;
    const TAfxClass& cls;
    TSwitches switches;
    // For pins and nets, showing adds 1 to the value for hidden: 0 becomes 1, and NetAccess
    // becomes NetAccess + 1.
    uint16_t access;
  } cases[] = {
      {"groups always", TTestGroupObj::StaticClass(), padsOnly, GroupAccess},
      {"symbols always", TTestSymbolObj::StaticClass(), padsOnly, SymbolAccess},
      {"pads shown", TTestPadObj::StaticClass(), defaults, ShownPadAccess},
      {"pads hidden, their layer too", TTestPadObj::StaticClass(), noPads, HiddenPadAccess},
      {"pads hidden but their layer shown", TTestPadObj::StaticClass(), padLayerOnly,
       ShownPadAccess},
      {"pads only: pads still shown", TTestPadObj::StaticClass(), padsOnly, ShownPadAccess},
      {"pads only: pins hidden", TTestPinObj::StaticClass(), padsOnly, PadsOnlyAccess},
      {"pads only: nets hidden", TTestNetObj::StaticClass(), padsOnly, PadsOnlyAccess},
      {"pads only: any other class hidden", TTestLineObj::StaticClass(), padsOnly, PadsOnlyAccess},
      {"pins shown", TTestPinObj::StaticClass(), defaults, 1},
      {"pins hidden", TTestPinObj::StaticClass(), hidden, 0},
      {"nets shown", TTestNetObj::StaticClass(), defaults, NetAccess + 1},
      {"nets hidden", TTestNetObj::StaticClass(), hidden, NetAccess},
      {"a line", TTestLineObj::StaticClass(), defaults, OtherAccess},
      {"a track", TTestTrackObj::StaticClass(), hidden, OtherAccess},
      {"an unregistered class", TAfxDocumentObj::StaticClass(), noPads, OtherAccess},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AccessWith(view, c.cls, c.switches), c.access);
    // Must follow AccessWith, which has set the view up for this case.
    EXPECT_EQ(view.QueryClassAccess(c.cls), c.access) << "the query asks the same";
  }
}

// 512 has a zero low byte: the flag in the high byte does not make the class visible.
TEST(TDocumentViewClassAccess, AClassAnswering512IsNeitherHitNorDrawn)
{
  TShellViewFixture f(false);
  // With all layers visible, a hidden object can only be due to the access of its class.
  f.view->LayerVisible.fill(true);
  TTestLineObj* line = f.Add<TTestLineObj>({100, 100, 300, 300}, 14);
  TTestPadObj* pad = f.Add<TTestPadObj>({400, 100, 600, 300}, 14);
  TAfxDocumentPage& page = *f.doc->FirstPage();
  // Counts the rectangles recorded while the page is drawn. Each of the two test objects draws
  // one, so the count is the number of objects drawn.
  const auto drawn = [&] {
    TRecordingCanvas canvas;
    page.DrawViewObjects(canvas, f.view, {0, 0, 1000, 1000}, {0, 0});
    int rectangles = 0;
    for (const TCanvasCall& call : canvas.Calls())
      rectangles += call.name == "Rectangle";
    return rectangles;
  };
  // Tested before the switch too: (200, 200) is the middle of the line's bounds, so the later null
  // is not a missed point.
  EXPECT_EQ(page.ObjectAt(f.view, {200, 200}, AllLayers), line);
  EXPECT_EQ(drawn(), 2);

  f.view->ShowPadsOnly = true;
  // Makes sure that the line's class really gives the value under test, 512 or 0x200, before
  // hitting and drawing are judged by it.
  ASSERT_EQ(f.view->ClassAccess(TTestLineObj::StaticClass()), PadsOnlyAccess);
  EXPECT_EQ(page.ObjectAt(f.view, {200, 200}, AllLayers), nullptr) << "the line is not hit";
  EXPECT_EQ(page.ObjectAt(f.view, {500, 200}, AllLayers), pad) << "the pad still is";
  EXPECT_EQ(drawn(), 1) << "only the pad is drawn";
}

} // namespace tsx
