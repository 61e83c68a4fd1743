/*
 * Checks drawing code by reading pixels back from small images: button frames in several styles
 * and the text of a disabled label, along with the mixing of the highlight colour. Some results
 * depend on the global NewShellLook, which the tests switch for one scope at a time.
 */
#include "framework/app/shell_look.h"
#include "framework/controls/afx_label.h"
#include "framework/controls/button_face.h"
#include "framework/controls/system_colours.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tsx {
namespace {

// Sets NewShellLook for a scope and puts the former value back at its end, even when the scope is
// left early, so later tests do not inherit the change.
class ShellLookSwitch
{
public:
  explicit ShellLookSwitch(bool on) : was_(NewShellLook) { NewShellLook = on; }
  ~ShellLookSwitch() { NewShellLook = was_; }

private:
  bool was_;
};

TEST(ColourRoutines, FaceHighlightIsHalfwayOnlyUnderTheNewLookWithManyColours)
{
  const QColor face(192, 192, 192), highlight(255, 255, 255);
  // 255 - (255 - 192) / 2 = 255 - 31 = 224. With 8 bits or the look off, the face comes back
  // unmixed.
  EXPECT_EQ(FaceHighlightColour(true, 24, face, highlight), QColor(224, 224, 224));
  // 255 - (255 - 100) / 2 = 178 (the division truncates).
  EXPECT_EQ(FaceHighlightColour(true, 16, QColor(100, 0, 255), highlight), QColor(178, 128, 255));
  EXPECT_EQ(FaceHighlightColour(true, 8, face, highlight), face);
  EXPECT_EQ(FaceHighlightColour(false, 24, face, highlight), face);
}

QImage Face(TButtonStyle style, bool rounded, bool down, bool framed, TRect* inner = nullptr)
{
  QImage image(20, 12, QImage::Format_RGB32);
  // Magenta shows up wherever the drawing leaves a pixel untouched.
  image.fill(Qt::magenta);
  QPainter p(&image);
  const TRect r = DrawAltButtonFace(p, TRect(0, 0, 20, 12), 2, style, rounded, down, framed, false);
  if (inner) *inner = r;
  return image;
}

TEST(ButtonFace, ClassicAndFlatFacesDrawTheirFrames)
{
  const QRgb face = SysColour(scBtnFace).rgb(), frame = SysColour(scWindowFrame).rgb();
  const QRgb light = SysColour(scBtnHighlight).rgb(), shadow = SysColour(scBtnShadow).rgb();
  TRect inner;
  QImage up = Face(bsWin31, true, false, false, &inner);
  EXPECT_EQ(up.pixel(0, 0), face) << "rounded corner";
  EXPECT_EQ(up.pixel(1, 0), frame);
  EXPECT_EQ(up.pixel(1, 1), light);
  EXPECT_EQ(up.pixel(18, 10), shadow);
  EXPECT_EQ(up.pixel(10, 6), face);
  // Two pixels are taken off each side: 20 - 2 = 18 and 12 - 2 = 10. The pressed face below
  // answers the same area moved one pixel right and down.
  EXPECT_EQ(inner, TRect(2, 2, 18, 10));

  QImage down = Face(bsWin31, false, true, true, &inner);
  EXPECT_EQ(down.pixel(0, 0), frame);
  EXPECT_EQ(down.pixel(1, 1), frame) << "focus frame";
  EXPECT_EQ(down.pixel(2, 5), shadow);
  EXPECT_EQ(inner, TRect(3, 3, 19, 11));

  QImage flat = Face(bsNew, false, true, false);
  EXPECT_EQ(flat.pixel(0, 0), shadow);
  EXPECT_EQ(flat.pixel(19, 11), shadow);
  EXPECT_EQ(flat.pixel(1, 1), face);
  for (const bool look : {false, true}) {
    ShellLookSwitch s(look);
    // The comparison itself is the expected value: auto-detect must match the flat face with the
    // new look and differ from it without.
    EXPECT_EQ(Face(bsAutoDetect, false, true, false) == flat, look);
  }
}

TEST(Label, DisabledTextIsGreyInTheClassicLookAndEngravedUnderTheNew)
{
  for (const bool look : {false, true}) {
    ShellLookSwitch s(look);
    TAfxLabel label("Engraved");
    label.resize(label.sizeHint() + QSize(2, 2));
    label.setEnabled(false);
    const QImage image = label.grab().toImage();
    // Where the glyphs fall depends on the font, so the whole image is searched and one pixel of a
    // colour is enough.
    bool grey = false, highlight = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        grey |= image.pixelColor(x, y) == QColor(128, 128, 128);
        highlight |= image.pixelColor(x, y) == SysColour(scBtnHighlight);
      }
    EXPECT_EQ(highlight, look);
    if (!look) EXPECT_TRUE(grey);
  }
  TAfxLabel empty;
  EXPECT_GT(empty.sizeHint().height(), 0) << "an empty caption measures as a blank";
}

} // namespace
} // namespace tsx
