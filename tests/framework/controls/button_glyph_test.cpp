// The small glyph button that lists draw beside a button's name: a 23 x 22 raised face with the
// button's cell of the hook's small sheet one pixel inside its edge, only for a toolbar button.
#include "framework/app/afx_hook.h"
#include "framework/controls/button_glyph.h"
#include "framework/controls/glyph_sheet_layout.h"
#include "framework/controls/system_colours.h"
#include "framework/controls/toolbar_items.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QWidgetAction>
#include <gtest/gtest.h>

namespace tsx {
namespace {

// A sheet in which every cell is filled with a colour of its own.
class TSheetHook : public TAfxHook
{
public:
  TSheetHook() : sheet(GlyphSheetSize(false), QImage::Format_ARGB32)
  {
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int n = 0; n < GlyphSheetCells; ++n)
      p.fillRect(GlyphCell(n, false), CellColour(n));
  }
  static QColor CellColour(int n) { return QColor(n, 255 - n, 40); }
  QImage* GetToolbarGlyphs() override { return &sheet; }
  QImage sheet;
};

class ButtonGlyphTest : public testing::Test
{
protected:
  void SetUp() override { InitToolbarItemUnit(); }

  QImage Draw(int16_t command)
  {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    DrawToolbarItemGlyph(p, {5, 4}, command);
    return image;
  }

  TSheetHook hook;
};

TEST_F(ButtonGlyphTest, AButtonDrawsItsFaceWithItsCellOnePixelInside)
{
  QAction button("Solder Side");
  SetButtonGlyphIndex(button, 61);
  RegisterToolbarButton(412, &button, "BtnLayerSolder");
  EXPECT_EQ(ButtonGlyphIndex(&button), 61);
  const QImage image = Draw(412);
  const QRgb glyph = TSheetHook::CellColour(61).rgb();
  // The face at (5, 4) to (28, 26); the picture of 19 x 17 from (7, 6).
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QPoint p(x, y);
      const QRgb c = image.pixel(p);
      if (QRect(7, 6, 19, 17).contains(p))
        ASSERT_EQ(c, glyph) << x << "," << y;
      else if (QRect(5, 4, 23, 22).contains(p))
        ASSERT_NE(c, glyph) << "the face round the picture, at " << x << "," << y;
      else
        ASSERT_EQ(c, qRgb(0, 0, 0)) << "nothing outside the face, at " << x << "," << y;
    }
  EXPECT_EQ(image.pixel(16, 23), SysColour(scBtnFace).rgb()) << "the face below the picture";
}

TEST_F(ButtonGlyphTest, OtherItemsAndButtonsWithoutAGlyphDrawNoPicture)
{
  QAction separator;
  separator.setSeparator(true);
  RegisterToolbarItem(660, &separator, "SepL1");
  QWidgetAction box(nullptr);
  RegisterToolbarItem(430, &box, "cboActive");
  QAction bare("Graphic Backdrop");
  RegisterToolbarButton(410, &bare, "BtnLayerGraphic");
  const QImage black = [] {
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(Qt::black);
    return i;
  }();
  EXPECT_EQ(Draw(660), black) << "a separator";
  EXPECT_EQ(Draw(430), black) << "a combo box";
  EXPECT_EQ(Draw(999), black) << "no item";
  EXPECT_EQ(ButtonGlyphIndex(&bare), -1);
  const QImage face = Draw(410);
  EXPECT_NE(face, black) << "a button without a glyph: its face";
  EXPECT_EQ(face.pixel(16, 14), SysColour(scBtnFace).rgb()) << "and no picture on it";
}

} // namespace
} // namespace tsx
