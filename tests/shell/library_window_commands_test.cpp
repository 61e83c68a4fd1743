// Library > Browse... and Add to Library... in the main window, and the library windows the
// library manager opens there.
#include "framework/app/message_box.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "library/window/ui/library_form.h"
#include "library/window/ui/library_windows.h"
#include "platform/byte_stream.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tsx {
namespace {

// The fixture makes real library files on disk and reads the main window's Library menu by the
// names of its actions.
class LibraryWindowCommandsTest : public ShellFixture
{
protected:
  // A library file of that many items (empty documents), loaded and listed as start-up does.
  TAfxLibrary* MakeLibrary(const char* name, const char* title, int items = 0)
  {
    EXPECT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDir() + "/LIBRARY")));
    TAfxLibrary lib;
    lib.FilePath = ProgramDir() + "/LIBRARY/" + name;
    lib.Title = title;
    WriteLibraryHeader(lib, true);
    // Each item is the bytes of a freshly made document. The header is written before the records
    // and again after them, and the file is then opened from disk. The returned library is the
    // opened one, not the local lib, which ends with this function.
    for (int i = 0; i < items; ++i)
      AppendLibraryRecord(lib, ReadFileBytes(MakeDocument("item.zqz")), "");
    WriteLibraryHeader(lib, false);
    TAfxLibrary* loaded = OpenLibraryFile(lib.FilePath, false);
    // Opening the file is not enough for the menu: Browse and Add depend on the listed libraries,
    // which are built here.
    BuildListedLibraries();
    return loaded;
  }
  QMenu* LibraryMenu() { return form->menuBar()->findChild<QMenu*>("LibraryMenu"); }
  QStringList MenuNames()
  {
    QStringList names;
    for (QAction* a : LibraryMenu()->actions())
      names << (a->isSeparator() ? "-" : a->objectName());
    return names;
  }
};

} // namespace

TEST_F(LibraryWindowCommandsTest, BrowseAndAddFollowTheLibraryCommandsAndNeedListedLibraries)
{
  Start({});
  ASSERT_TRUE(LibraryMenu());
  const QStringList names = MenuNames();
  const qsizetype install = names.indexOf("LibraryInstall");
  ASSERT_GE(install, 0);
  // Four entries from Install onwards: the item itself, the separator and the two commands after
  // it.
  EXPECT_EQ(names.mid(install, 4),
            QStringList({"LibraryInstall", "-", "LibraryBrowse", "LibraryAddCircuit"}));
  EXPECT_EQ(FindMenuItem("LibraryBrowse")->text(), "&Browse...");
  EXPECT_EQ(FindMenuItem("LibraryAddCircuit")->text(), "&Add to Library...");
  // The items' enabled state is brought up to date when the menu is about to show. The menu is not
  // opened here, so the signal is sent by hand.
  emit LibraryMenu()->aboutToShow();
  EXPECT_FALSE(FindMenuItem("LibraryBrowse")->isEnabled()) << "no library is listed";
  EXPECT_FALSE(FindMenuItem("LibraryAddCircuit")->isEnabled());
}

TEST_F(LibraryWindowCommandsTest, ALibraryWithoutACircuitCanBeBrowsedButNotAddedTo)
{
  Start({});
  ASSERT_TRUE(MakeLibrary("PARTS.LIB", "Parts"));
  emit LibraryMenu()->aboutToShow();
  EXPECT_TRUE(FindMenuItem("LibraryBrowse")->isEnabled());
  EXPECT_FALSE(FindMenuItem("LibraryAddCircuit")->isEnabled()) << "no document window is open";
}

TEST_F(LibraryWindowCommandsTest, ALibraryWindowOpensBesideTheMainWindowInFrontOfIt)
{
  Start({});
  TAfxLibrary* parts = MakeLibrary("PARTS.LIB", "Parts");
  ASSERT_TRUE(parts);
  // The cascade count is shared by the library windows and outlasts a test. Starting from 0 makes
  // the position below that of the first window.
  LibraryWindowCascade() = 0;
  LibraryWindows().OpenWindow(*parts);
  ASSERT_TRUE(parts->Window);
  TAfxLibraryForm& window = *parts->Window;
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Library 'Parts'");
  EXPECT_EQ(window.parentWidget(), form.get()) << "it stays in front of the main window";
  const QRect main = form->frameGeometry();
  const QRect placed = window.frameGeometry();
  EXPECT_EQ(placed.top(), main.top() + LibraryWindowTopOffset);
  // QRect::right() is left plus width less 1, but this holds on both sides, so the difference is
  // the inset exactly.
  EXPECT_EQ(placed.right(), main.right() - LibraryWindowRightInset);
  window.close();
  // Closing clears the library's pointer, so the window reference above is not used after this.
  EXPECT_EQ(parts->Window, nullptr);
}

TEST_F(LibraryWindowCommandsTest, ARightClickOnALibraryWindowTileShowsTheItemPopUp)
{
  Start({});
  TAfxLibrary* parts = MakeLibrary("PARTS.LIB", "Parts", 2);
  ASSERT_TRUE(parts);
  LibraryWindows().OpenWindow(*parts);
  ASSERT_TRUE(parts->Window);
  // The second item is used, so a selection that merely fell on the first would be noticed.
  TAfxLibraryControl* tile = parts->Items[1]->WindowTile;
  ASSERT_TRUE(tile);
  // The point is in the tile's own coordinates.
  QTest::mouseClick(tile, Qt::RightButton, {}, {100, 10});
  EXPECT_EQ(SelectedLibraryItem(), parts->Items[1].get());
  QMenu* shown = nullptr;
  // More than one menu may carry this name, so the visible one is picked.
  for (QMenu* m : form->findChildren<QMenu*>("LibraryItemMenu"))
    if (m->isVisible()) shown = m;
  ASSERT_TRUE(shown) << "the item pop-up shows at the pointer";
  // The menu customisation's never-shown first item comes before Open.
  ASSERT_GE(shown->actions().size(), 2);
  EXPECT_FALSE(shown->actions().front()->isVisible());
  EXPECT_EQ(shown->actions()[1]->text(), "&Open");
  shown->hide();
  parts->Window->close();
}

TEST_F(LibraryWindowCommandsTest, SymbolsOfALibraryWindowAsksThenScansTheLibrarysItems)
{
  Start({});
  TAfxLibrary* parts = MakeLibrary("PARTS.LIB", "Parts", 2);
  ASSERT_TRUE(parts);
  LibraryWindows().OpenWindow(*parts);
  ASSERT_TRUE(parts->Window);
  QAction* symbols = parts->Window->LibraryUpdatePrices;
  EXPECT_EQ(symbols->text(), "&Symbols...");
  ASSERT_TRUE(symbols->isEnabled());
  std::vector<std::string> shown;
  // The handler answers Yes to every question, so the scan goes ahead. It must be in place before
  // the trigger, as the messages come while the command runs.
  auto previous = SetMessageBoxHandler(
      [&](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) -> int16_t {
        shown.push_back(text);
        return mrYes;
      });
  symbols->trigger();
  SetMessageBoxHandler(previous);
  // Exactly two messages: the question before the scan and its result. The ASSERT stops the test
  // before shown[1] is read from a shorter list.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("must scan the library to locate each symbol"), std::string::npos);
  EXPECT_EQ(shown[1], "No symbols were found in library 'Parts'") << "its items hold none";
  parts->Window->close();
}

} // namespace tsx
