// A track inside a group is picked where it is drawn, at every zoom, and not beside it.
#include "copper_fixture.h"

#include "drawing/groups/group_classes.h"
#include "drawing/groups/group_obj.h"
#include "framework/view/afx_tool.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace tsx {
namespace {

// Every pixel of the view at which a click picks one of the objects.
std::set<std::pair<int, int>> PickedPixels(TCopperFixture& f,
                                           const std::vector<TAfxDocumentObj*>& objects)
{
  std::set<std::pair<int, int>> out;
  const QImage image = f.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (std::ranges::count(objects,
                             ObjectUnderPointer(f.view, f.view->ScreenToDoc(TPoint{x, y}))))
        out.emplace(x, y);
  return out;
}

TEST(GroupedTrackPick, TheTrackIsPickedWhereItIsDrawnAsIfAlone)
{
  TCopperFixture f;
  RegisterGroupClasses();
  // A wide diagonal track and a short one below it, grouped as the Group command leaves them,
  // and the same two alone, kept off the view while the group is tried.
  auto track = [](TPoint a, TPoint b) {
    auto t = CreateTrackBetween(a, b);
    t->Width = 50;
    t->DrawingWidth = ThouToWidthUnits(t->Width);
    t->Layer = SolderLayer;
    t->RecalcBounds(nullptr, true, 0);
    return t;
  };
  auto diagonal = track({60, 40}, {420, 280});
  auto shorter = track({60, 330}, {160, 330});
  constexpr int Away = 20000;
  std::vector<TAfxDocumentObj*> alone{
      f.doc->AddObjectToPage(&f.page(), track({60 + Away, 40}, {420 + Away, 280})),
      f.doc->AddObjectToPage(&f.page(), track({60 + Away, 330}, {160 + Away, 330}))};
  const TRect frame{60, 40, 421, 331};
  auto group = std::make_unique<TAfxGroupObj>();
  group->CreateRect(frame);
  for (auto* t : {&diagonal, &shorter}) {
    (*t)->Bounds = OffsetRect((*t)->Bounds, -frame.left, -frame.top);
    group->AppendChild(std::move(*t));
  }
  group->UpdateFromChildren();
  TAfxDocumentObj* grouped = f.doc->AddObjectToPage(&f.page(), std::move(group));
  auto trade = [&](int dx) {
    grouped->Bounds = OffsetRect(grouped->Bounds, dx, 0);
    for (TAfxDocumentObj* o : alone)
      o->Bounds = OffsetRect(o->Bounds, -dx, 0);
  };

  for (int zoom : {100, int(MaxZoom)}) {
    SCOPED_TRACE(testing::Message() << "zoom " << zoom);
    f.view->SetZoom(zoom);
    f.view->ScrollTo(0, 0);
    const std::set<std::pair<int, int>> drawn =
        PixelsOf(f.Repaint(), f.view->LayerColours[SolderLayer]);
    ASSERT_GT(drawn.size(), 50u);
    const std::set<std::pair<int, int>> picked = PickedPixels(f, {grouped});
    EXPECT_TRUE(std::includes(picked.begin(), picked.end(), drawn.begin(), drawn.end()))
        << "every pixel of the track picks its group";
    trade(Away);
    const std::set<std::pair<int, int>> pickedAlone = PickedPixels(f, alone);
    trade(-Away);
    std::vector<std::pair<int, int>> differing;
    std::ranges::set_symmetric_difference(picked, pickedAlone, std::back_inserter(differing));
    EXPECT_EQ(differing.size(), 0u) << "the group is picked where its tracks alone would be";
  }
}

} // namespace
} // namespace tsx
