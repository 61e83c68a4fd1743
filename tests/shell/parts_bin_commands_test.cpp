/*
 * Drives the main window's parts bin in the running program: the tiles it shows, the category they
 * come from, and the ways a tile's item gets onto a document. The fixture writes a library file of
 * two rectangles, starts the main window and has the libraries read again, after which the tests
 * pick the tiles out of the bin's child widgets and send them mouse events. The rectangles differ
 * in width, so the width of the object placed on the page tells which item was inserted. Where a
 * drag is needed, a replacement runner delivers its events directly to the document's viewport.
 */
#include "drawing/shapes/rectangle_obj.h"
#include "framework/app/afx_app.h"
#include "framework/document/document_page.h"
#include "framework/forms/document_form.h"
#include "framework/forms/view_drag.h"
#include "library/drag/ui/tile_drag.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/startup_services.h"
#include "popup_item_checks.h"
#include "shell_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tsx {
namespace {

class PartsBinCommandsTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    // The runner a test installs holds a pointer to a document's viewport, so it is taken off
    // before the base class closes the windows.
    SetLibraryDragRunner(nullptr);
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  // A PCB Layout library of two items, each one rectangle on the graphic design layer.
  void MakeLibrary()
  {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDir() + "/LIBRARY")));
    TAfxLibrary lib;
    lib.FilePath = ProgramDir() + "/LIBRARY/PARTS.LIB";
    lib.Title = "Parts";
    lib.Category = 1;
    // The header goes out once before the records and once after them, so the file on disk is
    // complete before anything reads it.
    WriteLibraryHeader(lib, true);
    for (int i = 1; i <= 2; ++i) {
      std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
      doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
      auto box = std::make_unique<TAfxRectangleObj>();
      // Part 1 is 400 wide and Part 2 is 800, which is how the tests tell them apart once placed.
      box->CreateRect({0, 0, 400 * i, 200});
      box->Layer = 14;
      doc->AddObjectToPage(doc->FirstPage(), std::move(box));
      // Both items pass through the same temporary file: the document is saved there, its bytes
      // are read back, and the second item overwrites the first.
      const std::string path = dir.filePath("item.zqz").toStdString();
      doc->SaveToFile(path, "", false, 0, false);
      doc.reset();
      // The name is set on the record just appended. That has to happen before the closing
      // WriteLibraryHeader, the last write to the library here.
      AppendLibraryRecord(lib, ReadFileBytes(path), "").Name = "Part " + std::to_string(i);
    }
    WriteLibraryHeader(lib, false);
    FreeDeferredReleases();
  }
  std::vector<TAfxLibraryControl*> Tiles() const
  {
    // The order of the tiles found is not relied on: tests that want a certain item look for its
    // name. The list is a snapshot, so it is asked for again after a change of category.
    const QList<TAfxLibraryControl*> found =
        form->LibrarySplit->LibraryViewPort->findChildren<TAfxLibraryControl*>();
    return {found.begin(), found.end()};
  }
  // The main window started with the bin filled from MakeLibrary's library.
  TMainForm& StartWithLibrary()
  {
    // The library has to be on disk before RereadLibraries, which fills the bin from it.
    MakeLibrary();
    TMainForm& f = Start({"-e"});
    RereadLibraries();
    return f;
  }
  // Pixels of the name's text box, as the bin's viewport shows the tile, that differ from the
  // tile's face.
  int NamePixelsShown(TAfxLibraryControl& tile) const
  {
    // Grabs what the viewport really shows, so a name scrolled out of sight or covered counts as
    // few or no pixels. Needs the main window to be started.
    QWidget* port = form->LibrarySplit->LibraryViewPort->viewport();
    const QImage shot = port->grab().toImage();
    QFont font("MS Sans Serif", 8);
    font.setBold(true);
    const QFontMetrics bold(font);
    const QPoint at = tile.mapTo(port, QPoint(9, 4));
    // The box is the size of the name in bold type, cut to the visible part of the viewport. For a
    // tile scrolled so far that its name lies wholly outside, the box is empty, the loops do not
    // run and the answer is 0.
    const QRect box =
        QRect(at, QSize(bold.horizontalAdvance(StringToQString(tile.Item->Name)), bold.height()))
            .intersected(QRect(QPoint(0, 0), shot.size() / shot.devicePixelRatio()));
    const QRgb face = tile.palette().color(QPalette::Button).rgb();
    const qreal ratio = shot.devicePixelRatio();
    int shown = 0;
    // Steps in logical pixels and scales each to the picture: at a ratio of 2, point (10, 5) is
    // read at (20, 10). The count therefore does not grow with the screen's resolution.
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (shot.pixel(int(x * ratio), int(y * ratio)) != face) ++shown;
    return shown;
  }
};

} // namespace

TEST_F(PartsBinCommandsTest, TheBinShowsTheLibraryAndADraggedTileLandsOnTheDocument)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = StartWithLibrary();
  ASSERT_EQ(LibrariesOfCategory(1).size(), 1u);
  EXPECT_EQ(f.LibrarySplit->cboLibrary->currentText().toStdString(), "Parts");
  const std::vector<TAfxLibraryControl*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 2u) << "the PCB Layout category is shown at start";
  QMenu* libraries = f.findChild<QMenu*>("LibraryLibraries");
  ASSERT_NE(libraries, nullptr);
  // Separators, submenus and hidden items are left out, so what remains are the library entries
  // themselves.
  std::vector<std::string> entries;
  for (QAction* a : libraries->actions())
    if (a->isVisible() && !a->isSeparator() && !a->menu())
      entries.push_back(a->text().toStdString());
  EXPECT_EQ(entries, std::vector<std::string>{"&1 Parts"}) << "Library > Libraries lists it";
  f.OpenDocumentFile(path);
  TAfxDocumentView* view = ActiveDocumentView();
  ASSERT_NE(view, nullptr);
  auto* docForm = dynamic_cast<TAfxDocumentForm*>(view->Form);
  ASSERT_NE(docForm, nullptr);
  QWidget* client = docForm->GetViewPort()->viewport();
  // Qt's drag, replayed: the program's hook hands it to the parts bin.
  SetLibraryDragRunner([client](QWidget&, TAfxDragData* data) -> QObject* {
    // Enter, move and drop all use the same point, well inside the page's viewport. If the move is
    // not accepted no drop is sent and null is returned, as for a drag that ends nowhere.
    const QPoint p(60, 50);
    QDragEnterEvent enter(p, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(client, &enter);
    QDragMoveEvent move(p, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(client, &move);
    if (!move.isAccepted()) return nullptr;
    QDropEvent drop(p, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(client, &drop);
    return client;
  });
  TAfxLibraryControl* second = tiles[0]->Item->Name == "Part 2" ? tiles[0] : tiles[1];
  // The press alone sets off the drag, and the runner has delivered the drop by the time
  // mousePress returns, so the page can be checked straight away.
  QTest::mousePress(second, Qt::LeftButton, {}, QPoint(10, 10));
  TAfxDocumentPage* page = view->GetDocument()->FirstPage();
  ASSERT_EQ(page->Objects.size(), 1u);
  const TRect placed = page->Objects[0]->Bounds;
  // Part 2 was made 400 * 2 = 800 wide; Part 1 would give 400.
  EXPECT_EQ(placed.Width(), 800);
  EXPECT_EQ(view->GetDocument()->UndoBuffer.Caption, "Insert");
}

// The tiles are far wider than the bin: selecting one (the first, as the bin fills, or one the
// user clicks) scrolls it into view from above or below and keeps the names at the left in view.
TEST_F(PartsBinCommandsTest, TheOpenedBinShowsEachTilesNameWhileATileIsSelected)
{
  TMainForm& f = StartWithLibrary();
  if (!f.LibrarySplit->IsOpen()) f.LibrarySplit->ToggleOpen();
  // Lets pending layout and scrolling happen before pictures are taken of the bin.
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.LibrarySplit->IsOpen());
  const std::vector<TAfxLibraryControl*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 2u);
  // Only a viewport narrower than a tile can scroll the names out of sight; in a wider one the
  // test would prove nothing.
  ASSERT_LT(f.LibrarySplit->LibraryViewPort->viewport()->width(), LibraryTileWidth);
  ASSERT_NE(SelectedLibraryItem(), nullptr) << "the first item is selected as the bin fills";
  for (TAfxLibraryControl* tile : tiles) {
    SCOPED_TRACE(tile->Item->Name + " as the bin opens");
    // More than ten differing pixels are asked for, so that a stray edge or frame pixel does not
    // pass for a name.
    EXPECT_GT(NamePixelsShown(*tile), 10);
  }
  TAfxLibraryControl* second = tiles[0]->Item->Name == "Part 2" ? tiles[0] : tiles[1];
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(SelectedLibraryItem(), second->Item);
  for (TAfxLibraryControl* tile : tiles) {
    SCOPED_TRACE(tile->Item->Name + " after a click on Part 2");
    EXPECT_GT(NamePixelsShown(*tile), 10);
  }
}

} // namespace tsx

namespace tsx {

// The category button drops the five categories (the current one ticked) and Browse...; the
// Library menu's Category submenu makes the same choice.
TEST_F(PartsBinCommandsTest, TheCategoryButtonAndTheLibraryMenuChooseTheCategoryShown)
{
  TMainForm& f = StartWithLibrary();
  ASSERT_EQ(Tiles().size(), 2u);
  QToolButton* button = f.LibrarySplit->LibraryBrowseBtn;
  auto* popup = button->findChild<QMenu*>("LibGrpP");
  ASSERT_NE(popup, nullptr);
  // The menu customisation's never-shown first item stays hidden.
  std::vector<std::string> captions;
  // A separator has no text, which is why the expected list holds an empty caption before
  // Browse...
  for (QAction* a : popup->actions())
    if (a->isVisible()) captions.push_back(a->text().toStdString());
  EXPECT_FALSE(popup->actions().front()->isVisible());
  EXPECT_EQ(captions, (std::vector<std::string>{"&General", "&Circuit Diagram", "&PCB Layout",
                                                "&System Blocks", "Clip &Art", "", "&Browse..."}));
  // Queued before the click, because the click may not return while the pop-up is open. Closing
  // the pop-up at the end lets the test go on.
  QTimer::singleShot(0, [popup] {
    EXPECT_TRUE(popup->isVisible());
    for (QAction* a : popup->actions())
      if (a->isCheckable()) EXPECT_EQ(a->isChecked(), a->objectName() == "LibGrpP1");
    popup->close();
  });
  QTest::mouseClick(button, Qt::LeftButton);
  // Gives the queued checks time to run even if the click returned at once.
  QTest::qWait(20);

  // Items are found by object name because their place does not give the category number: the
  // hidden first item shifts them, and PCB Layout is category 1 although Circuit Diagram, category
  // 2, stands above it.
  for (QAction* a : popup->actions())
    if (a->objectName() == "LibGrpP2") a->trigger();
  EXPECT_EQ(LibraryState().CurrentCategory, 2);
  EXPECT_TRUE(Tiles().empty()) << "no circuit-diagram library is installed";

  QAction* pcb = FindMenuItem("LibraryGrp1");
  ASSERT_NE(pcb, nullptr);
  auto* category = f.findChild<QMenu*>("LibraryCategory");
  ASSERT_NE(category, nullptr);
  // Sent by hand, as happens when a user opens the submenu, so that its ticks are brought up to
  // date before they are read.
  emit category->aboutToShow();
  EXPECT_TRUE(FindMenuItem("LibraryGrp2")->isChecked());
  pcb->trigger();
  EXPECT_EQ(LibraryState().CurrentCategory, 1);
  EXPECT_EQ(Tiles().size(), 2u);
}

// The category pop-up's items are the Library menu's category commands and Browse..., with their
// captions.
TEST_F(PartsBinCommandsTest, TheCategoryPopupsItemsStandForTheLibraryMenusCommands)
{
  TMainForm& f = StartWithLibrary();
  auto* popup = f.LibrarySplit->LibraryBrowseBtn->findChild<QMenu*>("LibGrpP");
  ASSERT_NE(popup, nullptr);
  // Each row pairs the object name of a pop-up item with that of the Library menu command it must
  // match.
  const TBoundItem bindings[] = {
      {"LibGrpP0", "LibraryGrp0", nullptr, ""}, {"LibGrpP1", "LibraryGrp1", nullptr, ""},
      {"LibGrpP2", "LibraryGrp2", nullptr, ""}, {"LibGrpP3", "LibraryGrp3", nullptr, ""},
      {"LibGrpP4", "LibraryGrp4", nullptr, ""}, {"LibGrpPBr", "LibraryBrowse", nullptr, ""},
  };
  for (const TBoundItem& b : bindings)
    ExpectBoundToTwin(*popup, b);
}

// A right click on a parts-bin tile offers the library item's commands on the item clicked;
// Insert and Update need a circuit window.
TEST_F(PartsBinCommandsTest, ARightClickOnATileOffersTheItemsCommands)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = StartWithLibrary();
  const std::vector<TAfxLibraryControl*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 2u);
  TAfxLibraryControl* second = tiles[0]->Item->Name == "Part 2" ? tiles[0] : tiles[1];
  // Answers the pop-up that is open after the click, or null if there is none, which the callers
  // must check before using it.
  const auto rightClick = [second] {
    QTest::mouseClick(second, Qt::RightButton, {}, QPoint(10, 10));
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_TRUE(shown && shown->objectName() == "LibraryItemMenu");
    return shown;
  };
  QMenu* popup = rightClick();
  ASSERT_TRUE(popup);
  std::vector<std::string> captions;
  // Separators are noted as "-", so the grouping of the commands is compared along with their
  // captions.
  for (QAction* a : popup->actions())
    if (a->isVisible()) captions.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  EXPECT_EQ(captions, (std::vector<std::string>{"&Open", "&Insert", "-", "&Properties...",
                                                "P&ads...", "&Symbols...", "-", "&Copy...",
                                                "&Update...", "&Delete"}));
  // This pointer is used again after the second right click, so the test relies on the same menu
  // being shown again with its items' states refreshed.
  QAction* insert = popup->findChild<QAction*>("LibraryPopUpInsert");
  ASSERT_TRUE(insert);
  EXPECT_FALSE(insert->isEnabled()) << "no circuit window is open";
  EXPECT_FALSE(popup->findChild<QAction*>("LibraryPopupUpdate")->isEnabled());
  popup->hide();

  f.OpenDocumentFile(path);
  TAfxDocumentView* view = ActiveDocumentView();
  ASSERT_NE(view, nullptr);
  popup = rightClick();
  ASSERT_TRUE(popup);
  EXPECT_EQ(SelectedLibraryItem(), second->Item);
  ASSERT_TRUE(insert->isEnabled());
  ChooseItem(*insert);
  TAfxDocumentPage* page = view->GetDocument()->FirstPage();
  ASSERT_EQ(page->Objects.size(), 1u);
  // 800 is the width of Part 2, the tile clicked, and not of Part 1, which the bin selects as it
  // fills.
  EXPECT_EQ(page->Objects[0]->Bounds.Width(), 800) << "the item clicked";
  EXPECT_EQ(view->GetDocument()->UndoBuffer.Caption, "Insert");
}

} // namespace tsx
