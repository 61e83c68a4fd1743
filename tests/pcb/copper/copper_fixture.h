#pragma once
// The copper classes registered once, a document view to place them in (the active view), and
// helpers to read records back.
#include "framework/view/view_fixture.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/track_classes.h"
#include "pcb/copper/track_obj.h"

#include <memory>
#include <vector>

namespace tsx {

inline void RegisterCopperClasses()
{
  static bool done = false;
  if (done) return;
  RegisterTestClasses();
  RegisterTrackClasses();
  done = true;
}

// A view without page frame: document (0, 0) is pixel (0, 0); ten units a pixel at 100 %.
struct TCopperFixture : TViewFixture
{
  TCopperFixture() : TViewFixture({1000, 800}, 200, 150, false)
  {
    RegisterCopperClasses();
    ResetPcbDefaults();
    DocState().ActiveView = view;
    view->LayerColours.fill(0x00000000);
    view->LayerColours[4] = 0x000000FF;
    view->PageColour = PageWhite;
  }
  ~TCopperFixture() { DocState().ActiveView = nullptr; }
  // A finished track through the points, in the document.
  TPCBTrackObj* AddTrack(std::vector<TPoint> points)
  {
    auto t = CreateTrackBetween(points[0], points[1]);
    for (size_t i = 2; i < points.size(); ++i)
      t->AppendNode(points[i]);
    t->RecalcBounds(nullptr, true, 0);
    return static_cast<TPCBTrackObj*>(doc->AddObjectToPage(&page(), std::move(t)));
  }
};

// The object's record as written into a fresh stream.
template <class F> std::vector<uint8_t> WrittenBytes(F write)
{
  TMemoryStream s;
  TObjectStreamingScope scope;
  write(s);
  return s.Bytes();
}

} // namespace tsx
