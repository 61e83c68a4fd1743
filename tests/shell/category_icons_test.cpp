// The library categories' icons: the hook answers a drawn 32 x 32 icon of its own for each of
// the five categories, the parts bin in the "Text With Group Icon" style shows it on every tile,
// and the Group dialog on every category's row.
#include "drawing/shapes/rectangle_obj.h"
#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "library/dialogs/ui/library_item_group_dialog.h"
#include "library/file/item_record.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/startup_services.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollArea>
#include <QTimer>

#include <set>
#include <vector>

namespace tsx {
namespace {

// Checks the category icons at their source and in the two places that show them, by comparing a
// grabbed picture with the icon pixel by pixel. IconPixelsShown does the measuring: an icon is
// shown whole when its two counts are equal and above zero. The parts bin test first writes small
// libraries and a configuration into the program folder, which must be there before the program
// starts. The Group dialog test uses a timer to inspect the dialog while it is open.
constexpr int IconSide = 32;

// How many of the icon's opaque pixels the shot shows unchanged with the icon's top-left at `at`,
// and how many opaque pixels the icon has.
std::pair<int, int> IconPixelsShown(const QImage& shot, QPoint at, const QImage& icon)
{
  // An icon with no opaque pixels gives {0, 0}, which would look like a full match, so callers
  // also check that the second count is above zero.
  int shown = 0, opaque = 0;
  const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = argb.pixel(x, y);
      // Partly transparent pixels are blended with whatever lies behind them and cannot be
      // expected to match.
      if (qAlpha(p) != 255) continue;
      ++opaque;
      const QPoint s = at + QPoint(x, y);
      // A pixel outside the shot still counts as opaque but not as shown, so a clipped icon fails.
      // The bounds test comes first because reading outside an image is invalid. Alpha is masked
      // off to compare colour alone.
      if (shot.rect().contains(s) && (shot.pixel(s) & 0xFFFFFF) == (p & 0xFFFFFF)) ++shown;
    }
  return {shown, opaque};
}

class CategoryIconsTest : public ShellFixture
{
protected:
  static QImage* Icon(int16_t category) { return ApplicationHook().GetLibraryGroupImages(category); }

  // One library of each category but General, each of one item (a rectangle) in its category.
  void MakeLibraries()
  {
    // The folder must exist before the library files can be written into it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDir() + "/LIBRARY")));
    for (int16_t category = 1; category < LibraryCategoryCount; ++category) {
      TAfxLibrary lib;
      lib.FilePath = ProgramDir() + "/LIBRARY/CAT" + std::to_string(category) + ".LIB";
      lib.Title = "Category " + std::to_string(category);
      lib.Category = category;
      // The header is written before the record is appended and again at the end, when the item
      // has its name and group.
      WriteLibraryHeader(lib, true);
      std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
      doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
      auto box = std::make_unique<TAfxRectangleObj>();
      box->CreateRect({0, 0, 400, 200});
      box->Layer = 14;
      doc->AddObjectToPage(doc->FirstPage(), std::move(box));
      TAfxLibraryItem& item = AppendLibraryRecord(lib, DocumentRecordBytes(*doc), "");
      item.Name = "Item";
      item.Group = category;
      WriteLibraryHeader(lib, false);
    }
    FreeDeferredReleases();
  }
};

} // namespace

TEST_F(CategoryIconsTest, TheHookAnswersADrawnIconOfItsOwnForEachCategory)
{
  std::set<QByteArray> drawings;
  for (int16_t category = 0; category < LibraryCategoryCount; ++category) {
    SCOPED_TRACE(category);
    const QImage* icon = Icon(category);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(IconSide, IconSide));
    // Measured against itself, the icon yields its own opaque count, which must exceed 32 * 32 / 2
    // = 512 of the 1024 pixels.
    EXPECT_GT(IconPixelsShown(*icon, {0, 0}, *icon).second, IconSide * IconSide / 2)
        << "most of the square is drawn";
    EXPECT_EQ(Icon(category), icon) << "drawn once, kept";
    // The set keeps equal drawings once, so two categories with the same picture would leave it
    // smaller than the number of categories.
    drawings.insert(QByteArray(reinterpret_cast<const char*>(icon->constBits()),
                               int(icon->sizeInBytes())));
  }
  EXPECT_EQ(drawings.size(), size_t(LibraryCategoryCount)) << "no two categories look alike";
  // One step outside the range at either end answers null, not a neighbouring category's icon.
  EXPECT_EQ(Icon(-1), nullptr);
  EXPECT_EQ(Icon(LibraryCategoryCount), nullptr);
}

TEST_F(CategoryIconsTest, TheBinInTheGroupIconStyleShowsEachTilesCategoryIcon)
{
  MakeLibraries();
  // Written before Start, which reads it. IconStyle=1 is the setting under test, confirmed below
  // as isGroupIcon.
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[Library]\nIconStyle=1\n");
  TMainForm& f = Start({"-e"});
  // The settings and libraries are read once per process: a test that is not the first reads
  // them again for its own folder.
  if (LibraryState().AllLibraries.empty() ||
      LibraryState().AllLibraries.front()->FilePath.rfind(ProgramDir(), 0) != 0) {
    // The order matters: old state is dropped first, then the settings are read, then the
    // libraries are listed, and the menu is built last from that list.
    ResetLibraryManager();
    LoadConfigOptions();
    BuildListedLibraries();
    BuildLibraryMenu();
  }
  ASSERT_EQ(LibraryState().IconStyle, isGroupIcon);
  // The call is a toggle, so on a panel that is already open it would close it.
  if (!f.LibrarySplit->IsOpen()) f.LibrarySplit->ToggleOpen();
  for (int16_t category = 1; category < LibraryCategoryCount; ++category) {
    SCOPED_TRACE(category);
    // Library > Category, as a user chooses what the bin shows.
    QAction* choose = FindMenuItem(("LibraryGrp" + std::to_string(category)).c_str());
    ASSERT_NE(choose, nullptr);
    choose->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(LibraryState().CurrentCategory, category);
    std::vector<TAfxLibraryControl*> tiles;
    // A control counts only if its item names it as the current tile, so one left from a previous
    // choice is passed over. Each library holds one item, hence exactly one tile.
    for (TAfxLibraryControl* t :
         f.LibrarySplit->LibraryViewPort->findChildren<TAfxLibraryControl*>())
      if (t->Item->PartsBinTile == t) tiles.push_back(t);
    ASSERT_EQ(tiles.size(), 1u);
    TAfxLibraryControl& tile = *tiles.front();
    ASSERT_EQ(tile.Item->ShownGroup(), category);
    QWidget* port = f.LibrarySplit->LibraryViewPort->viewport();
    const QImage shot = port->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The icon sits at a fixed left offset and is centred vertically in the tile. The point is
    // mapped to the viewport because that is what the shot shows.
    const QPoint at = tile.mapTo(port, QPoint(TileIconLeft, (tile.height() - TileIconHeight) / 2));
    const auto [shown, opaque] = IconPixelsShown(shot, at, *Icon(category));
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(shown, opaque) << "the tile shows its category's icon whole";
  }
}

TEST_F(CategoryIconsTest, TheGroupDialogShowsEveryCategorysIconOnItsRow)
{
  Start({"-e"});
  int rowsChecked = 0;
  // Queued before the dialog opens, since the call that runs it does not return until it is
  // closed; the timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TAfxLibraryItemGroup*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    QWidget* port = d->GroupListBox->viewport();
    const QImage shot = port->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < d->GroupListBox->count(); ++row) {
      QListWidgetItem* item = d->GroupListBox->item(row);
      // The category comes from the row's data, not its position, so the check holds whatever
      // order the rows are in.
      const auto category = int16_t(item->data(Qt::UserRole).toInt());
      SCOPED_TRACE(category);
      const QRect r = d->GroupListBox->visualItemRect(item);
      // The icon is expected 4 pixels in from the left and centred in the row: in a row 40 high it
      // would start (40 - 32) / 2 = 4 pixels down.
      const QPoint at(r.left() + 4, r.top() + (r.height() - IconSide) / 2);
      const auto [shown, opaque] = IconPixelsShown(shot, at, *Icon(category));
      EXPECT_GT(opaque, 0);
      EXPECT_EQ(shown, opaque) << "the row shows its category's icon whole";
      ++rowsChecked;
    }
    d->reject();
  });
  RunLibraryGroupDialog(form.get(), "Choose a category.", 1, {0, 0});
  // Without this count the test would pass if the timer's checks never ran or the list lacked a
  // category.
  EXPECT_EQ(rowsChecked, LibraryCategoryCount);
}

} // namespace tsx
