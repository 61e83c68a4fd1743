/*
 * Checks how a glyph image shows its light grey under either shell look, and how its setters limit
 * what they are given.
 */
#include "framework/app/shell_look.h"
#include "framework/controls/afx_glyphs.h"
#include "framework/controls/system_colours.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(GlyphImage, LightGreyBecomesTheFaceOnlyUnderTheNewLookAndSettersClamp)
{
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(192, 192, 192));
  picture.setPixel(1, 0, qRgb(255, 0, 0));
  TAfxGlyphImage glyph;
  glyph.SetGlyph(QPixmap::fromImage(picture));
  const bool was = NewShellLook;
  for (const bool look : {false, true}) {
    NewShellLook = look;
    const QImage shown = glyph.DisplayImage();
    EXPECT_EQ(shown.pixel(0, 0), look ? SysColour(scBtnFace).rgb() : qRgb(192, 192, 192));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(255, 0, 0));
  }
  NewShellLook = was;

  EXPECT_EQ(glyph.size(), QSize(25, 25));
  // 0x8000 becomes -32768 as an int16_t, which is raised to 1; 9 is lowered to 4. The margin -5
  // likewise becomes -1, while 3 is kept.
  glyph.SetNumGlyphs(int16_t(0x8000));
  EXPECT_EQ(glyph.NumGlyphs(), 1);
  glyph.SetNumGlyphs(9);
  EXPECT_EQ(glyph.NumGlyphs(), 4);
  glyph.SetMargin(-5);
  EXPECT_EQ(glyph.Margin(), -1);
  glyph.SetMargin(3);
  EXPECT_EQ(glyph.Margin(), 3);
}

} // namespace
} // namespace tsx
