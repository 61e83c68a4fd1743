// The painting flag that objects (groups drawing their children) read while a page paints them:
// set during the page's drawing of a view, cleared afterwards whatever happened.
#include "framework/document/drawing_state.h"
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tsx {
namespace {

class TPaintingProbe : public TAfxDocumentObj
{
  TSX_PERSISTENT(TPaintingProbe, TAfxDocumentObj)
public:
  std::vector<bool> Seen;
  bool Throw = false;
  void Draw(TCanvas&, TAfxDocumentView*, uint8_t, const TRect&, int) override
  {
    Seen.push_back(DrawingState().Painting);
    if (Throw) throw std::runtime_error("draw failed");
  }
};

TEST(PaintingFlag, IsSetWhileThePageDrawsItsObjectsAndClearedAfterwards)
{
  TViewFixture f;
  auto* probe = f.Add<TPaintingProbe>({100, 100, 200, 200});
  f.Repaint();
  ASSERT_FALSE(probe->Seen.empty());
  EXPECT_EQ(probe->Seen.front(), true);
  EXPECT_FALSE(DrawingState().Painting);
}

TEST(PaintingFlag, IsClearedWhenAnObjectFailsToDraw)
{
  TViewFixture f;
  auto* probe = f.Add<TPaintingProbe>({100, 100, 200, 200});
  probe->Throw = true;
  TCanvas& canvas = f.view->GetCanvas();
  EXPECT_THROW(f.page().DrawViewObjects(canvas, f.view, {0, 0, 200, 150}, {0, 0}),
               std::runtime_error);
  EXPECT_FALSE(DrawingState().Painting);
}

} // namespace
} // namespace tsx
