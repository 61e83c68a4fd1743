// Dragging a pad with the select tool, as a user does, takes the track ends and net ends on its
// centre along.
#include "framework/forms/tool_form_fixture.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_classes.h"
#include "pcb/copper/track_obj.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(PadDrag, DraggingAPadDragsItsTrackAndNetEnds)
{
  static const bool registered = (RegisterTrackClasses(), RegisterPadClasses(), true);
  (void)registered;
  ResetPcbDefaults();
  PcbDefaults().NetsLocked = false;
  TToolFormFixture f;
  SetSnapToGrid(false);
  f.view->GridSnap = false;
  auto made = std::make_unique<TPCBPadObj>();
  made->CreatePadAt({2000, 2000});
  auto* pad = static_cast<TPCBPadObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  auto t = CreateTrackBetween({2000, 2000}, {6000, 2000});
  t->RecalcBounds(nullptr, true, 0);
  auto* track = static_cast<TPCBTrackObj*>(f.doc->AddObjectToPage(&f.page(), std::move(t)));
  auto* net = static_cast<TNetObj*>(
      f.doc->AddObjectToPage(&f.page(), CreateNetBetween({2000, 2000}, {2000, 6000})));
  // Pressed on the pad's corner, clear of the track and the net, which lie on higher layers and
  // would be picked first.
  f.Drag(f.Px({1970, 1970}), f.Px({2970, 2470}));
  EXPECT_EQ(pad->Centre(), (TPoint{3000, 2500}));
  EXPECT_EQ(track->NodePosition(0), (TPoint{3000, 2500}));
  EXPECT_EQ(track->NodePosition(1), (TPoint{6000, 2000}));
  EXPECT_EQ(NetStartPoint(net->Bounds, false, false, *net), (TPoint{3000, 2500}));
  EXPECT_EQ(NetEndPoint(net->Bounds, false, false, *net), (TPoint{2000, 6000}));
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Move");
  ResetPcbDefaults();
}

} // namespace tsx
