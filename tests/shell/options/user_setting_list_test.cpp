// The user settings scan: every "*.zqo" of the Options folder whose [Export] ID is the user
// settings' one, listed by title ignoring case; other files left out silently, one that cannot be
// read named to the user and left out.
#include "user_settings_fixture.h"

#include <QFileInfo>

namespace tsx {
namespace {

using UserSettingListTest = UserSettingsFixture;

TEST_F(UserSettingListTest, SettingsAreListedByTitleIgnoringCaseAndOtherFilesLeftOut)
{
  WriteSetting("beta.zqo", "beta", "The second letter.");
  WriteSetting("A2.ZQO", "Alpha", "In capitals; the pattern ignores case.");
  WriteSetting("a1.zqo", "alpha", "In small letters.");
  WriteSetting("blank.zqo", "", "Without a title.");
  WriteSetting("long.zqo", std::string(60, 'T'), std::string(300, 'D'));
  WriteSetting("old.zqo", "An older kind", "", "", "Export/Tessarix/Options/1.00");
  WriteSetting("case.zqo", "The ID matches exactly", "", "", "export/tessarix/options/2.00");
  WriteBytes("noid.zqo", "[Export]\r\nTitle=No ID at all\r\n");
  WriteBytes("junk.zqo", std::string("\x00\x01\x02\xff not an INI file", 21));
  WriteBytes("empty.zqo", "");
  WriteSetting("notes.txt", "Not a setting's extension", "");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(PathOf("folder.zqo"))));

  TGoAheadAnswers answers;
  ScanUserSettings();
  EXPECT_TRUE(answers.messages.empty()) << "files of another kind are left out silently";
  // Equal titles but for case keep the folder's order (capitals first).
  EXPECT_EQ(SettingTitles(), (std::vector<std::string>{"(Untitled)", "Alpha", "alpha", "beta",
                                                       std::string(40, 'T')}))
      << "an empty title shows as (Untitled); a long one is cut to its 40 characters";
  ASSERT_EQ(UserSettingList().size(), 5u);
  EXPECT_EQ(UserSettingList()[1].FileName, PathOf("A2.ZQO"));
  EXPECT_EQ(UserSettingList()[1].Description, "In capitals; the pattern ignores case.");
  EXPECT_EQ(UserSettingList()[4].Description, std::string(200, 'D'));

  // A second scan starts afresh.
  QFile::remove(QString::fromStdString(PathOf("beta.zqo")));
  ScanUserSettings();
  EXPECT_EQ(SettingTitles(),
            (std::vector<std::string>{"(Untitled)", "Alpha", "alpha", std::string(40, 'T')}));
}

TEST_F(UserSettingListTest, AFileThatCannotBeReadIsNamedAndLeftOut)
{
  // A link whose file is gone cannot be opened, even by the superuser, as a file on a
  // disconnected drive cannot.
  const std::string link = PathOf("GONE.zqo");
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere.zqo"), QString::fromStdString(link)));
  WriteSetting("open.zqo", "Open", "");
  TGoAheadAnswers answers;
  ScanUserSettings();
  EXPECT_EQ(answers.messages,
            std::vector<std::string>{"Unable to read user setting file 'GONE.zqo'."});
  EXPECT_EQ(SettingTitles(), std::vector<std::string>{"Open"});
  EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink()) << "kept";
}

TEST_F(UserSettingListTest, TheOptionsFolderIsFoundWithoutRegardToCase)
{
  const struct
  {
    const char* folder; // as it stands in the program folder; empty for none
    bool listed;
  } cases[] = {{"Options", true}, {"OPTIONS", true}, {"options", true}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    QDir program(QString::fromStdString(ProgramDir()));
    for (const QString& name : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      QDir(program.filePath(name)).removeRecursively();
    UserSettingList().push_back({"x", "left over", ""});
    std::string expected = ProgramDir() + "/Options/NEW.zqo"; // where a new one goes
    if (*c.folder) {
      ASSERT_TRUE(program.mkdir(c.folder));
      expected = ProgramDir() + "/" + c.folder + "/NEW.zqo";
      QFile f(program.filePath(QString(c.folder) + "/one.zqo"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray("[Export]\nID=") + UserSettingId + "\nTitle=One\n");
    }
    TGoAheadAnswers answers;
    ScanUserSettings();
    EXPECT_EQ(SettingTitles(),
              c.listed ? std::vector<std::string>{"One"} : std::vector<std::string>{});
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(OptionsFilePath("NEW.zqo"), expected);
  }
}

} // namespace
} // namespace tsx
