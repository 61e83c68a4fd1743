/*
 * Checks that the program reads the library files and the library options together at start-up,
 * offers the library commands in its menus, and asks about a file it cannot read. The tests write
 * files into the LIBRARY folder of the test's program folder and then read the results from the
 * shared library state. That state belongs to the process and not to one test, so tests that
 * depend on it reset it and read it again after Start.
 */
#include "framework/app/afx_app.h"
#include "framework/app/message_box.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>

namespace tsx {
namespace {

class LibraryCommandsTest : public ShellFixture
{
protected:
  void MakeLibrary(const char* name, const char* title)
  {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDir() + "/LIBRARY")));
    TAfxLibrary lib;
    lib.FilePath = ProgramDir() + "/LIBRARY/" + name;
    lib.Title = title;
    WriteLibraryHeader(lib, true);
  }

  // The settings as the program's first show reads them (once per process, so a test that is not
  // the first reads them again).
  void ReadSettingsAgain()
  {
    // The order matters: the reset drops libraries left by earlier tests, then the options are
    // loaded, and the libraries are listed last, under those options.
    ResetLibraryManager();
    LoadConfigOptions();
    BuildListedLibraries();
  }
};

TEST_F(LibraryCommandsTest, TheProgramReadsItsLibrariesAfterTheLibraryOptions)
{
  MakeLibrary("PARTS.LIB", "Parts");
  MakeLibrary("more.lib", "More");
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[Library]\nLockUpdate=1\nIconStyle=2\n");
  Start({});
  ReadSettingsAgain();
  EXPECT_EQ(LibraryState().AllLibraries.size(), 2u);
  // The lookup takes the file name without its extension.
  EXPECT_NE(FindListedLibraryByFileName("PARTS"), nullptr);
  EXPECT_TRUE(LibraryState().LockUpdate);
  EXPECT_EQ(LibraryState().IconStyle, isThumbnail);
}

TEST_F(LibraryCommandsTest, TheLibraryAndOptionsMenusOfferTheLibraryCommands)
{
  Start({});
  for (const char* name : {"LibraryAdd", "LibraryInstall", "OptionsLibrary"}) {
    SCOPED_TRACE(name);
    QAction* item = FindMenuItem(name);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
  }
  EXPECT_EQ(FindMenuItem("LibraryAdd")->text(), "&New Library...");
  EXPECT_EQ(FindMenuItem("LibraryInstall")->text(), "&Install Library...");
}

TEST_F(LibraryCommandsTest, ADamagedLibraryAtStartUpIsNamedAndKeptOnNo)
{
  MakeLibrary("GOOD.LIB", "Good");
  Start({});
  // Put in place once the program runs, so that only the reading below meets it.
  std::vector<uint8_t> bytes(300, 'x');
  QFile f(QString::fromStdString(ProgramDir() + "/LIBRARY/JUNK.LIB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  f.close();
  std::vector<std::string> shown;
  auto previous = SetMessageBoxHandler(
      [&](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
        shown.push_back(text);
        // No leaves the file where it is, as the checks below confirm.
        return int16_t(mrNo);
      });
  ReadSettingsAgain();
  SetMessageBoxHandler(previous);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Invalid library file 'JUNK.LIB'. Do you wish to remove this library?"}));
  EXPECT_TRUE(f.exists());
  // GOOD.LIB is the one counted: a damaged file that is kept is still not listed.
  EXPECT_EQ(LibraryState().AllLibraries.size(), 1u);
}

} // namespace
} // namespace tsx
