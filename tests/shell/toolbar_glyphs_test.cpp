// The toolbar pictures as the user sees them: the glyph sheets the build draws have the layout
// of the program's glyph numbers, every glyph a button is given has a normal and a disabled
// picture, and every button of the main window's toolbars shows its own cell of the sheet, in
// the small and in the large size, at the button size that goes with it.
#include "bom/print/ui/print_layer_list.h"
#include "framework/app/afx_hook.h"
#include "framework/controls/button_glyph.h"
#include "framework/controls/glyph_sheet_layout.h"
#include "framework/controls/toolbar_items.h"
#include "picture_search.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/resources/toolbar_glyphs.h"
#include "shell_fixture.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <set>

namespace tsx {
namespace {

// Every glyph number that a button of the program is given: the toolbar buttons', the style
// buttons' (70), the parts bin's category button (101) and our own net tool (84) and Make PCB
// (85).
const std::set<int> ButtonGlyphs = {
    0,  1,  2,  3,  4,  5,  6,  7,  14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,  27, 28, 29,
    30, 31, 32, 33, 34, 35, 36, 37, 38, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,  54, 55, 56,
    58, 59, 60, 61, 62, 63, 64, 65, 68, 69, 70, 71, 73, 74, 81, 82, 83, 84, 85, 100, 101};

int OpaquePixels(const QImage& image)
{
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) ++n;
  return n;
}

QImage Cell(int16_t glyph, bool large, bool disabled = false)
{
  return GlyphSheet(large).copy(disabled ? DisabledGlyphCell(glyph, large)
                                         : GlyphCell(glyph, large));
}

class ToolbarGlyphsTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    LargeToolbarButtons = false;
    SetToolbarGlyphSize(false);
    ShellFixture::TearDown();
  }

  // Every button on the window's toolbars that has a glyph, with its toolbar's name.
  std::vector<std::pair<QToolButton*, QString>> GlyphButtons(TMainForm& f)
  {
    std::vector<std::pair<QToolButton*, QString>> out;
    for (QToolBar* bar : f.findChildren<QToolBar*>())
      for (QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        QObject* owner = b->defaultAction() ? static_cast<QObject*>(b->defaultAction()) : b;
        if (ButtonGlyphIndex(owner) >= 0) out.emplace_back(b, bar->objectName());
      }
    return out;
  }

  static int16_t GlyphOf(QToolButton* b)
  {
    return ButtonGlyphIndex(b->defaultAction() ? static_cast<QObject*>(b->defaultAction()) : b);
  }
};

TEST_F(ToolbarGlyphsTest, TheSheetsHoldThirtyNineCellsAColumnInTheSmallAndTheLargeSize)
{
  // Three columns of 39 cells; a column is three cells wide (normal, disabled, spare).
  EXPECT_EQ(GlyphSheet(false).size(), QSize(3 * 57, 39 * 17));
  EXPECT_EQ(GlyphSheet(true).size(), QSize(3 * 81, 39 * 25));
  EXPECT_EQ(GlyphSheetCells, 117) << "room for the highest glyph number, the category button's";
  // Glyph 45 (Import) lies in column 1, row 6.
  EXPECT_EQ(GlyphCell(45, false), QRect(57, 6 * 17, 19, 17));
  EXPECT_EQ(GlyphCell(45, true), QRect(81, 6 * 25, 27, 25));
  EXPECT_EQ(DisabledGlyphCell(45, false), QRect(76, 6 * 17, 19, 17));
  // The hook hands out the small sheet.
  EXPECT_EQ(ApplicationHook().GetToolbarGlyphs(), &GlyphSheet(false));
}

TEST_F(ToolbarGlyphsTest, EveryGlyphGivenToAButtonHasANormalAndADisabledPictureInBothSizes)
{
  for (const int g : ButtonGlyphs)
    for (const bool large : {false, true}) {
      SCOPED_TRACE(testing::Message() << "glyph " << g << (large ? " large" : " small"));
      const QImage normal = Cell(int16_t(g), large), disabled = Cell(int16_t(g), large, true);
      EXPECT_GT(OpaquePixels(normal), 12) << "a picture, not a speck";
      EXPECT_GT(OpaquePixels(disabled), 6);
      EXPECT_NE(normal, disabled);
    }
  // Cells that no button uses stay clear.
  EXPECT_EQ(OpaquePixels(Cell(8, false)), 0);
  EXPECT_EQ(OpaquePixels(Cell(116, true)), 0);
}

TEST_F(ToolbarGlyphsTest, EveryToolbarButtonShowsItsOwnCellInBothSizes)
{
  TMainForm& f = Start({});
  // No registered toolbar button is left showing text in place of a picture.
  for (TAfxToolbarResource* item : ToolbarItemRegistry()) {
    QAction* a = item->Control;
    if (!a || a->isSeparator() || qobject_cast<QWidgetAction*>(a)) continue;
    SCOPED_TRACE(item->Name);
    EXPECT_GE(ButtonGlyphIndex(a), 0);
    EXPECT_FALSE(a->icon().isNull());
  }
  for (const bool large : {false, true}) {
    SetToolbarGlyphSize(large);
    QCoreApplication::processEvents();
    const auto buttons = GlyphButtons(f);
    EXPECT_GE(buttons.size(), 25u) << "the main window's toolbars hold their buttons";
    std::set<int16_t> glyphs;
    for (const auto& [b, bar] : buttons) {
      const int16_t g = GlyphOf(b);
      SCOPED_TRACE(testing::Message() << bar.toStdString() << " " << b->text().toStdString()
                                      << " glyph " << g << (large ? " large" : " small"));
      glyphs.insert(g);
      // (Without a document window most buttons are disabled.)
      EXPECT_TRUE(FindPicture(b->grab().toImage(), Cell(g, large, !b->isEnabled())).has_value())
          << "the button shows its cell of the sheet of its size";
      if (b->toolButtonStyle() == Qt::ToolButtonIconOnly)
        EXPECT_EQ(b->size(), large ? QSize(32, 30) : QSize(23, 22));
    }
    EXPECT_TRUE(glyphs.count(14) && glyphs.count(50) && glyphs.count(81))
        << "select, track and wire tools among them";
  }
}

TEST_F(ToolbarGlyphsTest, ADisabledButtonShowsTheDisabledCell)
{
  TMainForm& f = Start({});
  QAction* select = FindToolbarItem(int16_t(64556));
  ASSERT_NE(select, nullptr);
  auto* b =
      qobject_cast<QToolButton*>(f.findChild<QToolBar*>("ToolsBar")->widgetForAction(select));
  ASSERT_NE(b, nullptr);
  select->setEnabled(false);
  EXPECT_TRUE(FindPicture(b->grab().toImage(), Cell(14, false, true)).has_value());
  EXPECT_FALSE(FindPicture(b->grab().toImage(), Cell(14, false)).has_value());
  select->setEnabled(true);
  EXPECT_TRUE(FindPicture(b->grab().toImage(), Cell(14, false)).has_value());
}

TEST_F(ToolbarGlyphsTest, ButtonSizesFollowTheGlyphSizeAndTheTextWidths)
{
  TMainForm& f = Start({});
  auto* bar = f.findChild<QToolBar*>("StyleBar");
  ASSERT_NE(bar, nullptr);
  QWidget* corvane = bar->widgetForAction(bar->findChild<QAction*>("BtnStylePCB"));
  QWidget* select =
      f.findChild<QToolBar*>("ToolsBar")->widgetForAction(FindToolbarItem(int16_t(64556)));
  ASSERT_NE(corvane, nullptr);
  ASSERT_NE(select, nullptr);
  ASSERT_EQ(corvane->logicalDpiX(), 96) << "the sizes below are those at 96 dpi";
  SetToolbarGlyphSize(true);
  EXPECT_EQ(select->size(), QSize(32, 30));
  EXPECT_EQ(corvane->size(), QSize(144, 30)) << "112 pixels of text beside the picture";
  EXPECT_TRUE(ToolbarGlyphsLarge());
  SetToolbarGlyphSize(false);
  EXPECT_EQ(select->size(), QSize(23, 22));
  EXPECT_EQ(corvane->size(), QSize(135, 22));
  EXPECT_EQ(bar->iconSize(), QSize(19, 17));
  // A caption wider in the screen's font than its measured room still shows whole.
  auto* normal =
      qobject_cast<QToolButton*>(bar->widgetForAction(bar->findChild<QAction*>("BtnStyleNormal")));
  ASSERT_NE(normal, nullptr);
  EXPECT_GE(normal->width(), normal->sizeHint().width());
  EXPECT_GE(normal->width(), 23 + 44);
}

TEST_F(ToolbarGlyphsTest, TheLargeButtonsOptionStartsTheProgramWithLargePictures)
{
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[Toolbars]\nLargeButtons=1\n");
  LoadConfigOptions(); // (read once per process at start-up)
  ASSERT_TRUE(LargeToolbarButtons);
  TMainForm& f = Start({});
  QWidget* select =
      f.findChild<QToolBar*>("ToolsBar")->widgetForAction(FindToolbarItem(int16_t(64556)));
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->size(), QSize(32, 30));
  EXPECT_TRUE(
      FindPicture(select->grab().toImage(), Cell(14, true, !select->isEnabled())).has_value());
}

TEST_F(ToolbarGlyphsTest, ThePartsBinCategoryButtonKeepsItsSmallPictureAtEitherSize)
{
  TMainForm& f = Start({});
  auto* button = f.findChild<QToolButton*>("LibraryBrowseBtn");
  ASSERT_NE(button, nullptr);
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    SetToolbarGlyphSize(large);
    button->resize(22, 22);
    EXPECT_EQ(button->iconSize(), QSize(19, 17));
    EXPECT_TRUE(FindPicture(button->grab().toImage(),
                            Cell(CategoryButtonGlyph, false, !button->isEnabled()))
                    .has_value());
  }
}

// The print options' layer list shows, beside each row's box, the Layers toolbar's button for
// its layer as the toolbar has it.
TEST_F(ToolbarGlyphsTest, ThePrintLayerListShowsTheLayerButtonsOfTheToolbar)
{
  std::unique_ptr<QAction> own;
  if (!FindToolbarItem(413)) {
    own = std::make_unique<QAction>("Component Side");
    RegisterToolbarButton(413, own.get(), "BtnLayerComponent");
  }
  SetToolbarGlyphSize(false);
  TPrintLayerList list;
  list.resize(201, 9 * MinPrintLayerRowHeight + 4);
  list.show();
  QCoreApplication::processEvents();
  const QImage shot = list.viewport()->grab().toImage();
  for (int r = 0; r < PrintLayerRowCount; ++r) {
    SCOPED_TRACE(testing::Message() << "row " << r);
    const QRect row = list.visualItemRect(list.item(r));
    const QPoint picture(row.left() + 20 + 2, row.top() + (row.height() - 22) / 2 + 2);
    EXPECT_EQ(PictureShownAt(shot, picture, Cell(62, false)), PrintLayerRowPasses[size_t(r)] == 8);
  }
}

} // namespace
} // namespace tsx
