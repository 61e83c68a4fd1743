/*
 * Checks where the program finds its two settings files and how it tests that they can be written.
 * CONFIG.INI lies in the program folder, and its IniPath entry decides the path of the user's ini.
 * That path is then kept in UserIniFile, so a changed CONFIG.INI has no effect until the variable
 * is cleared.
 */
#include "framework/app/ini_locations.h"

#include "app_folders_fixture.h"
#include "framework/app/message_box.h"
#include "framework/document/drawing_state.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <vector>

namespace tsx {
namespace {

using IniLocationsTest = TAppFoldersTest;

TEST_F(IniLocationsTest, ConfigIniIsFoundBesideTheProgramWithoutRegardToCase)
{
  EXPECT_EQ(ConfigIniPath(), Path("program/CONFIG.INI"));
  // Once a file exists its own spelling is returned; the upper-case name is the answer only while
  // there is none.
  WriteFile(Path("program/config.ini"), "[Config]\n");
  EXPECT_EQ(ConfigIniPath(), Path("program/config.ini"));

  // A long program path is kept whole: a cut one would name another file.
  const QString deep = "program/" + QString(90, 'd');
  QDir(temp_.path()).mkpath(deep);
  SetProgramFolder(Path(deep));
  EXPECT_EQ(ConfigIniPath(), Path(deep + "/CONFIG.INI"));
  EXPECT_GT(ConfigIniPath().size(), 79u);
}

TEST_F(IniLocationsTest, UserIniFollowsIniPathOfConfig)
{
  const std::string folder = Path("config/tessarix");
  // The default user ini is named after the running executable, here the test program itself.
  const std::string program =
      QStringToString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  QDir().mkpath(StringToQString(folder));
  // Stored as Other.INI while the entry says other.ini, so the lookup has to ignore case and
  // return the spelling on disk.
  WriteFile(folder + "/Other.INI", "");
  // A full path is taken as it stands, even though the test creates neither the folder nor the
  // file.
  const std::string elsewhere = Path("elsewhere/user.ini");
  struct TCase
  {
    std::string config;
    std::string expected;
  };
  const std::vector<TCase> cases = {
      {"", folder + "/" + program + ".ini"},
      {"[Config]\nIniPath=\n", folder + "/" + program + ".ini"},
      {"[config]\ninipath=other.ini\n", folder + "/Other.INI"},
      {"[Config]\nIniPath=" + elsewhere + "\n", elsewhere},
  };
  for (const TCase& c : cases) {
    WriteFile(Path("program/CONFIG.INI"), QByteArray::fromStdString(c.config));
    // Without this the path found for the previous case would be returned again.
    UserIniFile.clear();
    EXPECT_EQ(UserIniPath(), c.expected) << c.config;
  }
  // Resolved once per run.
  WriteFile(Path("program/CONFIG.INI"), "");
  // An empty CONFIG.INI would lead to the default name, so the path of the last case shows that it
  // was not read again.
  EXPECT_EQ(UserIniPath(), elsewhere);
}

TEST_F(IniLocationsTest, WriteTestLeavesNoTraceAndFailsWhereNothingCanBeWritten)
{
  WriteFile(Path("program/CONFIG.INI"), "[Grid]\nSpacing=5\n");
  EXPECT_TRUE(CanWriteConfigIni());
  TIniFile config(ConfigIniPath());
  // The section and value written above are all that remains, so the write test took back whatever
  // it added.
  EXPECT_EQ(config.ReadSections(), std::vector<std::string>{"Grid"});
  EXPECT_EQ(config.ReadInteger("Grid", "Spacing", 0), 5);

  // The user's configuration folder does not exist yet; the write test makes it.
  EXPECT_TRUE(CanWriteUserIni());
  EXPECT_TRUE(QFileInfo(StringToQString(UserIniPath())).isFile());

  std::vector<std::string> shown;
  const TMessageBoxHandler previous =
      SetMessageBoxHandler([&](const std::string& text, TMessageKind kind, TMessageButtons buttons,
                               int32_t, int, int) -> int16_t {
        EXPECT_EQ(kind, mkWarning);
        EXPECT_EQ(buttons, mbOK);
        shown.push_back(text);
        return mrOk;
      });
  // A writable file shows no message, so the one text expected at the end comes from the missing
  // folder.
  EXPECT_TRUE(CheckConfigWritable());
  SetProgramFolder(Path("missing"));
  EXPECT_FALSE(CanWriteConfigIni());
  EXPECT_FALSE(CheckConfigWritable());
  SetMessageBoxHandler(previous);
  EXPECT_EQ(shown, std::vector<std::string>{"Unable to update default Board Test settings"});
}

TEST_F(IniLocationsTest, SolidDragOutlineIsTheDrawingStateFlag)
{
  // The flag is shared by the whole program, so it is put back at the end.
  const bool saved = DrawingState().SolidDragOutline;
  WriteFile(Path("program/CONFIG.INI"), "[Config]\nSolidDragOutline=1\n");
  LoadSolidDragOutline();
  EXPECT_TRUE(DrawingState().SolidDragOutline);
  WriteFile(Path("program/CONFIG.INI"), "");
  // A missing entry switches the flag off; it does not keep the value loaded before.
  LoadSolidDragOutline();
  EXPECT_FALSE(DrawingState().SolidDragOutline);
  DrawingState().SolidDragOutline = saved;
}

} // namespace
} // namespace tsx
