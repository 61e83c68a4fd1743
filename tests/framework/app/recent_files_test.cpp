/*
 * Checks the list of recently opened files: its order and limit of four, the menu captions made
 * from it, opening by a click, and its storage in the user's ini. The list lives in the globals
 * RecentFiles and RecentCount and takes names only after BuildRecentFileMenu, which also loads the
 * stored ones. The fixture therefore resets these globals and catches the captions through the
 * menu handler.
 */
#include "framework/app/recent_files.h"

#include "app_folders_fixture.h"
#include "framework/app/afx_hook.h"
#include "platform/ini_file.h"

#include <vector>

namespace tsx {
namespace {

// Stands in for the application's hook and notes the names it is asked to open; constructing one
// is enough for the clicks to reach it.
class TOpenRecorder : public TAfxHook
{
public:
  std::vector<std::string> opened;
  void OpenFile(const std::string& fileName) override { opened.push_back(fileName); }
};

class RecentFilesTest : public TAppFoldersTest
{
protected:
  void SetUp() override
  {
    TAppFoldersTest::SetUp();
    AfxApp.RecentMenuBuilt = false;
    RecentFiles = {};
    RecentCount = 0;
    previous_ = SetRecentMenuHandler([this](const std::vector<std::string>& c) { captions_ = c; });
  }
  void TearDown() override
  {
    // The handler writes to captions_, so it must not outlive the fixture.
    SetRecentMenuHandler(previous_);
    AfxApp.RecentMenuBuilt = false;
    TAppFoldersTest::TearDown();
  }

  static std::vector<std::string> Listed()
  {
    // Only the first RecentCount places of the array are in use.
    return std::vector<std::string>(RecentFiles.begin(), RecentFiles.begin() + RecentCount);
  }

  std::vector<std::string> captions_;

private:
  TRecentMenuHandler previous_;
};

TEST_F(RecentFilesTest, MostRecentFirstFourAtMost)
{
  AddRecentFile("/a/before-the-menu.zqz");
  EXPECT_EQ(RecentCount, 0);

  BuildRecentFileMenu();
  struct TStep
  {
    std::vector<std::string> open;
    std::vector<std::string> expected;
  };
  // Each step goes on from the list the last one left. The fifth file pushes out A, and opening C
  // again moves it to the front instead of listing it twice.
  const std::vector<TStep> steps = {
      {{"A", "B", "C", "D", "E"}, {"E", "D", "C", "B"}},
      {{"C"}, {"C", "E", "D", "B"}},
      {{"C"}, {"C", "E", "D", "B"}},
      // Compared exactly: another spelling is another file here.
      {{"c"}, {"c", "C", "E", "D"}},
  };
  for (const TStep& step : steps) {
    for (const std::string& name : step.open)
      AddRecentFile(name);
    EXPECT_EQ(Listed(), step.expected);
  }
  EXPECT_EQ(captions_, (std::vector<std::string>{"&1 c", "&2 C", "&3 E", "&4 D"}));
}

TEST_F(RecentFilesTest, CaptionsShortenAndQuoteAmpersandsButTheFileOpensUnderItsName)
{
  BuildRecentFileMenu();
  // The & in R&D disappears with the shortening; the one in the file name is doubled, as a single
  // & would mark an access key.
  const std::string name = "/home/user/R&D/boards/a&b.zqz";
  const std::string deep = "/data/" + std::string(100, 'x') + "/board.zqz";
  AddRecentFile(deep);
  AddRecentFile(name);
  EXPECT_EQ(captions_, (std::vector<std::string>{"&1 /.../a&&b.zqz", "&2 /.../board.zqz"}));
  EXPECT_EQ(RecentFiles[1], deep);

  TOpenRecorder hook;
  AfxApp.RecentFileClick(0);
  AfxApp.RecentFileClick(1);
  // Places 2 and -1 lie outside the two entries and open nothing.
  AfxApp.RecentFileClick(2);
  AfxApp.RecentFileClick(-1);
  EXPECT_EQ(hook.opened, (std::vector<std::string>{name, deep}));
}

TEST_F(RecentFilesTest, SavedInTheTitleSectionOfTheUserIniAndLoadedInOrder)
{
  BuildRecentFileMenu();
  AddRecentFile("/b/second.zqz");
  AddRecentFile("/b/first.zqz");
  // Only once the menu is built is there a list worth keeping.
  AfxApp.SaveState();
  TIniFile ini(UserIniPath());
  // Unused places are written as empty entries, which overwrites whatever a longer list had stored
  // there.
  EXPECT_EQ(ini.ReadSectionValues("Board Test"),
            (std::vector<std::string>{"RecentFile1=/b/first.zqz", "RecentFile2=/b/second.zqz",
                                      "RecentFile3=", "RecentFile4="}));

  ini.WriteString("Board Test", "RecentFile3", "/b/third.zqz");
  BuildRecentFileMenu();
  // The empty fourth entry is not listed.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"/b/first.zqz", "/b/second.zqz", "/b/third.zqz"}));
}

TEST_F(RecentFilesTest, NotSavedWhenTheUserIniCannotBeWritten)
{
  BuildRecentFileMenu();
  AddRecentFile("/b/kept.zqz");
  // The folder does not exist, and saving must not create the file.
  UserIniFile = Path("missing/user.ini");
  AfxApp.SaveState();
  EXPECT_FALSE(QFileInfo::exists(StringToQString(UserIniFile)));
}

} // namespace
} // namespace tsx
