// The selection pattern the hook hands out: a one-bit 8 x 8 checker drawn from its SVG source,
// whose set pixels take the selection frame's colour when a canvas fills with it.
#include "framework/app/afx_hook.h"
#include "platform/canvas_raster.h"
#include "shell_fixture.h"

#include <QImage>

namespace tsx {
namespace {

using SelectionPatternTest = ShellFixture;

TEST_F(SelectionPatternTest, TheHookHandsOutAOneBitCheckerThatAPatternBrushPaints)
{
  QImage* pattern = ApplicationHook().GetPatternPicture();
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern, ApplicationHook().GetPatternPicture()) << "drawn once, kept";
  ASSERT_EQ(pattern->size(), QSize(8, 8));
  EXPECT_EQ(pattern->depth(), 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(qGray(pattern->pixel(x, y)) < 128, (x + y) % 2 == 0) << x << "," << y;

  // Filled through a canvas in the frame's colour: the set pixels in that colour, the others
  // left as they were.
  QImage target(16, 16, QImage::Format_RGB32);
  target.fill(Qt::white);
  {
    TRasterCanvas canvas(target);
    canvas.SetBrushPattern(*pattern);
    canvas.SetBrushColor(0x00FF0000); // blue, as a Windows colour
    canvas.FillRect(TRect(0, 0, 16, 16));
  }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(target.pixel(x, y) & 0xFFFFFF, (x + y) % 2 == 0 ? 0x0000FFu : 0xFFFFFFu)
          << x << "," << y;
}

} // namespace
} // namespace tsx
