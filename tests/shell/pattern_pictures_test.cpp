// The program's brush patterns, drawn from their SVG sources: the selection pattern the hook
// hands out, whose set pixels take the selection frame's colour when a canvas fills with it, and
// the dot pattern of the outline shown while the parts bin's splitter is dragged.
#include "framework/app/afx_hook.h"
#include "platform/canvas_raster.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/resources/pattern_pictures.h"
#include "shell_fixture.h"

#include <QImage>

namespace tsx {
namespace {

using PatternPicturesTest = ShellFixture;

TEST_F(PatternPicturesTest, BothPatternsAreOneBitTilesOfTheirDots)
{
  // Each case carries the rule for its set pixels: the checker sets (0, 0) and (1, 1) but not (1,
  // 0), while the dots set (0, 0) and (2, 0) but not (1, 1).
  const struct
  {
    const char* name;
    QImage* pattern;
    bool (*set)(int x, int y);
  } cases[] = {
      {"selection: a checker", SelectionPattern(), [](int x, int y) { return (x + y) % 2 == 0; }},
      {"dots: one pixel in four", DotPattern(),
       [](int x, int y) { return x % 2 == 0 && y % 2 == 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.pattern, nullptr);
    ASSERT_EQ(c.pattern->size(), QSize(8, 8));
    EXPECT_EQ(c.pattern->depth(), 1);
    // A set pixel shows as the dark one of the two colours, so a grey value below 128 counts as
    // set.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(qGray(c.pattern->pixel(x, y)) < 128, c.set(x, y)) << x << "," << y;
  }
  EXPECT_EQ(ApplicationHook().GetPatternPicture(), SelectionPattern()) << "drawn once, kept";
}

TEST_F(PatternPicturesTest, TheSelectionPatternPaintsItsSetPixelsInTheBrushColour)
{
  // Twice the tile's size each way, so the pattern has to repeat to fill it.
  QImage target(16, 16, QImage::Format_RGB32);
  target.fill(Qt::white);
  {
    TRasterCanvas canvas(target);
    canvas.SetBrushPattern(*ApplicationHook().GetPatternPicture());
    canvas.SetBrushColor(0x00FF0000); // blue, as a Windows colour
    canvas.FillRect(TRect(0, 0, 16, 16));
  }
  // The blue brush reads as 0x0000FF here, since Qt keeps red in the high byte. Pixels the pattern
  // leaves unset must keep their white.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(target.pixel(x, y) & 0xFFFFFF, (x + y) % 2 == 0 ? 0x0000FFu : 0xFFFFFFu)
          << x << "," << y;
}

TEST_F(PatternPicturesTest, TheSplitterOutlineIsDrawnInTheDotPatternWhileItIsDragged)
{
  TMainForm& f = Start({"-e"});
  TPartsBinPanel& bin = *f.LibrarySplit;
  bin.SplitterDoubleClicked();
  bin.EndDrag(0);
  ASSERT_TRUE(bin.IsOpen());
  bin.BeginDrag(2);
  bin.DragTo(-40);
  // The outline is a child of the bin's parent, so its position is in the same coordinates as the
  // bin's.
  auto* outline = bin.parentWidget()->findChild<QWidget*>("SplitterOutline");
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->isVisible());
  EXPECT_EQ(outline->geometry(), QRect(bin.geometry().right() + 1 - 282, bin.y(), 3, bin.height()))
      << "3 pixels wide at the bin's future left edge";
  const QImage shot = outline->grab().toImage();
  const QPoint at = outline->pos();
  int dots = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      // The dots line up with the parent's origin and not the outline's corner. An outline
      // starting at x = 101 covers columns 101 to 103 and has dots only in its middle one.
      const bool dot = (at.x() + x) % 2 == 0 && (at.y() + y) % 2 == 0;
      const bool black = (shot.pixel(x, y) & 0xFFFFFF) == 0;
      EXPECT_EQ(black, dot) << x << "," << y;
      dots += black;
    }
  // An empty picture would pass the loops unchecked.
  EXPECT_GT(dots, 0);
  bin.EndDrag(-40);
  EXPECT_FALSE(outline->isVisible());
  EXPECT_EQ(bin.width(), 282);
}

} // namespace
} // namespace tsx
