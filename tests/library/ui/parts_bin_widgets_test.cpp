/*
 * Checks that the combo box, the tiles and the preview follow the shared library state, and that
 * tiles paint correctly in each icon style. Tests add libraries, set the current category and then
 * fill the combo, in that order, before comparing what the widgets show. Painting is judged by
 * grabbing a tile as an image and looking for known colours in it. The position of the text column
 * is also checked separately, as a plain calculation.
 */
#include "library/ui/parts_bin_ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tsx {

namespace {

std::vector<std::string> ComboTexts(const QComboBox& combo)
{
  // Entries that are only notices count too, so a category without libraries gives one text,
  // "(None Available)", and not an empty list.
  std::vector<std::string> texts;
  for (int i = 0; i < combo.count(); ++i)
    texts.push_back(combo.itemText(i).toStdString());
  return texts;
}

std::vector<std::string> TileNames(const TPartsBinWidgets& widgets)
{
  std::vector<std::string> names;
  for (const TAfxLibraryControl* tile : widgets.Tiles())
    names.push_back(tile->Item->Name);
  return names;
}

} // namespace

class PartsBinWidgets : public PartsBinUiFixture
{
};

TEST_F(PartsBinWidgets, TheBinShowsTheItemsOfTheCurrentLibraryAndCategoryAsTiles)
{
  AddLibrary("PADS.LIB", "Pads", 1, Items("P", 3));
  AddLibrary("IC.LIB", "Chips", 1, Items("U", 2));
  AddLibrary("RES.LIB", "Resistors", 2, Items("R", 4));
  // Pads was added before Chips, yet Chips is expected first, so the combo does not keep the order
  // of adding. Resistors belongs to category 2 and must be left out.
  LibraryState().CurrentCategory = 1;
  FillLibraryCombo();
  EXPECT_EQ(ComboTexts(*combo), (std::vector<std::string>{"Chips", "Pads"}));
  EXPECT_TRUE(combo->isEnabled());
  EXPECT_TRUE(category->isEnabled());
  EXPECT_EQ(TileNames(*widgets), (std::vector<std::string>{"U1", "U2"}));
  for (size_t i = 0; i < widgets->Tiles().size(); ++i) {
    SCOPED_TRACE(i);
    // Tiles are stacked without gaps, so tile 1 starts exactly one tile height down.
    EXPECT_EQ(Tile(i)->geometry(),
              QRect(0, int(i) * LibraryTileHeight, LibraryTileWidth, LibraryTileHeight));
    EXPECT_EQ(Tile(i)->ViewKind, lvPartsBin);
    EXPECT_EQ(Tile(i)->Item->PartsBinTile, Tile(i)) << "the item knows its tile";
  }
  EXPECT_TRUE(Tile(0)->Selected) << "the first item is selected";
  ASSERT_FALSE(preview->pixmap().isNull()) << "and previewed";
  EXPECT_LE(preview->pixmap().width(), PreviewWidthLimit);

  // The user picks the second library in the combo, then clicks its third tile.
  combo->setFocus();
  // One step down moves the combo from Chips to Pads, and the bin must exchange its tiles for that
  // library's items.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(TileNames(*widgets), (std::vector<std::string>{"P1", "P2", "P3"}));
  PressTile(2);
  EXPECT_EQ(SelectedLibraryItem(), Tile(2)->Item);
  EXPECT_TRUE(Tile(2)->Selected);
  EXPECT_FALSE(Tile(0)->Selected);

  // A click on the background clears the selection and the preview.
  QTest::mouseClick(widgets->TileParent(), Qt::LeftButton, {},
                    QPoint(20, 3 * LibraryTileHeight + 5));
  // The click landed five pixels below the third and last tile, where only the background is.
  EXPECT_EQ(SelectedLibraryItem(), nullptr);
  EXPECT_FALSE(Tile(2)->Selected);
  EXPECT_TRUE(preview->pixmap().isNull());

  SelectPartsBinCategory(2, false);
  EXPECT_EQ(ComboTexts(*combo), (std::vector<std::string>{"Resistors"}));
  EXPECT_EQ(TileNames(*widgets), (std::vector<std::string>{"R1", "R2", "R3", "R4"}));

  // No library has category 4, so the combo is disabled and shows a notice. The category button
  // must stay usable, as it is the way back to categories that have libraries.
  SelectPartsBinCategory(4, false);
  EXPECT_EQ(ComboTexts(*combo), (std::vector<std::string>{"(None Available)"}));
  EXPECT_FALSE(combo->isEnabled());
  EXPECT_TRUE(widgets->Tiles().empty());
  EXPECT_TRUE(category->isEnabled()) << "other categories still have libraries";
}

namespace {
// Hands out one red 32 x 32 group icon for every category.
class TIconHook : public TDropHook
{
public:
  QImage icon{32, 32, QImage::Format_RGB32};
  TIconHook() { icon.fill(QColor(255, 0, 0)); }
  // The caller gets a pointer to the hook's own image, so the hook must outlive any painting that
  // uses it.
  QImage* GetLibraryGroupImages(int16_t) override { return &icon; }
};

bool AnyPixel(const QImage& image, QRect area, const std::function<bool(QColor)>& test)
{
  // QRect's bottom and right are the last row and column inside the rectangle, hence the <= in
  // both loops. An empty area gives false, and the area must lie within the image.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixelColor(x, y))) return true;
  return false;
}
} // namespace

TEST_F(PartsBinWidgets, TilesPaintInEachIconStyle)
{
  TIconHook icons;
  AddLibrary("PADS.LIB", "Pads", 1,
             {{"P1", "a description", {{0, 0, 900, 300}}}, {"P2", "", {{0, 0, 100, 100}}}});
  LibraryState().CurrentCategory = 1;
  FillLibraryCombo();
  const QRect iconCell(TileIconLeft, (LibraryTileHeight - TileIconHeight) / 2, TileIconWidth,
                       TileIconHeight);
  // The limits leave room for smoothed edges, where text pixels are not pure red.
  const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
  const struct
  {
    int style;
    bool groupIcon, thumbnail;
  } cases[] = {
      {isTextOnly, false, false},
      {isGroupIcon, true, false},
      {isThumbnail, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    SetLibraryIconStyle(c.style);
    ClearLibraryItemSelection(); // an unselected tile writes its text in black, never red
    const QImage picture = Tile(1)->grab(QRect(0, 0, 240, LibraryTileHeight)).toImage();
    EXPECT_EQ(AnyPixel(picture, QRect(TileIconLeft, iconCell.top(), 32, 32), red), c.groupIcon)
        << "the group icon stands in the icon cell in the group-icon style only";
    // The grab above makes the tile paint, and the thumbnail is built only then, so this check
    // cannot come before it.
    EXPECT_EQ(bool(Tile(1)->Item->Thumbnail), c.thumbnail) << "painting builds the thumbnail";
    if (c.thumbnail) {
      // The expected column depends on the width of the thumbnail just painted, so it too is valid
      // only after the grab.
      EXPECT_EQ(Tile(1)->TextLeft, ThumbnailTextLeft(ItemCacheState().LastThumbnailSize.width()));
      const QColor divider = picture.pixelColor(Tile(1)->TextLeft - 2, LibraryTileHeight / 2);
      EXPECT_EQ(divider.rgb(), Tile(1)->palette().color(QPalette::Dark).rgb())
          << "the text column's divider";
    }
  }
  // A selected tile writes its name in red.
  SelectLibraryItem(Tile(1)->Item, true);
  const QImage selected = Tile(1)->grab(QRect(0, 0, 240, LibraryTileHeight)).toImage();
  // The loop ended in the thumbnail style, which draws no group icon, and the search starts at the
  // text column, so any red found comes from the tile's text.
  EXPECT_TRUE(AnyPixel(selected, QRect(Tile(1)->TextLeft, 0, 100, LibraryTileHeight), red));
}

TEST(LibraryControl, TheTextColumnFollowsTheThumbnailWidth)
{
  const struct
  {
    int width;
    int16_t left;
  } cases[] = {{0, 64}, {48, 64}, {56, 64}, {57, 72}, {64, 72}, {65, 80}};
  // The column starts at 64 at least. Beyond that the expected values equal the width rounded up
  // to a multiple of 8, plus 8: 56 gives 64, 57 rounds up to 64 and gives 72, and 65 rounds up to
  // 72 and gives 80. The widths are chosen on both sides of these steps.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(ThumbnailTextLeft(c.width), c.left);
  }
}

} // namespace tsx
