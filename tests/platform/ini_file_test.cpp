/*
 * Runs TIniFile on real files in a temporary folder that is new for each test. Most tests put raw
 * bytes into test.ini, read or change them through a TIniFile, and compare values or the whole
 * file's bytes, so that line order, spelling and line breaks are checked too. Further tests make
 * the file system refuse a write and check that the old file survives. One of them writes in a
 * child process with a limited file size, after which the parent looks at the folder both share.
 */
#include "platform/ini_file.h"

#include "platform/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace tsx {

namespace {

class IniFileTest : public testing::Test
{
protected:
  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }
  // Writes the bytes unchanged, since the file is not opened as text and CR LF must reach it as
  // given. The file is closed on return, before a test reads it. ASSERT_TRUE needs a function that
  // returns void.
  void Put(const std::string& text, const char* name = "test.ini")
  {
    QFile f(QString::fromStdString(PathOf(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qsizetype(text.size()));
  }
  std::string Get(const char* name = "test.ini") const
  {
    QFile f(QString::fromStdString(PathOf(name)));
    // A missing file gets a text of its own, so it cannot pass for an empty one.
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }
  TIniFile Ini() const { return TIniFile(PathOf("test.ini")); }

  // Deletes the folder and all in it when the test ends.
  QTemporaryDir dir_;
};

// Holds one example of each reading rule: blanks around a name and value, quotes, a number with
// letters after it, a hexadecimal number, a commented key, an empty value, and a second [general]
// that differs only in case.
const char* const kSample = "; settings\r\n"
                            "[General]\r\n"
                            "InfoMsgs=1\r\n"
                            "  Name =  spaced value  \r\n"
                            "Quoted=\" kept \"\r\n"
                            "Count=12abc\r\n"
                            "Hex=$1F\r\n"
                            ";Commented=5\r\n"
                            "Empty=\r\n"
                            "\r\n"
                            "[Grid]\r\n"
                            "Visible=0\r\n"
                            "Spacing=-40\n" // a bare LF line break too
                            "[general]\r\n"
                            "Late=1\r\n";

} // namespace

TEST_F(IniFileTest, ReadsValuesByThePrivateProfileRules)
{
  Put(kSample);
  const TIniFile ini = Ini();
  struct Case
  {
    const char *section, *key, *value;
  };
  const Case strings[] = {
      {"General", "InfoMsgs", "1"},
      {"GENERAL", "infomsgs", "1"},
      {"General", "Name", "spaced value"},
      {"General", "Quoted", " kept "},
      {"General", "Empty", ""},
      {"General", "Commented", "def"},
      {";settings", "x", "def"},
      {"Grid", "Spacing", "-40"},
      {"General", "Late", "def"}, // only the first section counts
      {"Missing", "InfoMsgs", "def"},
  };
  for (const Case& c : strings) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.value);
  }
  // The 12 at the start of "12abc" is not taken: the whole value must be a number, or the default
  // is given.
  EXPECT_EQ(ini.ReadInteger("General", "Count", 7), 7); // unparseable
  // The $ marks hexadecimal: 1 * 16 + 15 = 31.
  EXPECT_EQ(ini.ReadInteger("General", "Hex", 7), 31);
  EXPECT_EQ(ini.ReadInteger("Grid", "Spacing", 7), -40);
  // The key is there, so ReadString gives its empty text, but no number can be made of it and the
  // default is used.
  EXPECT_EQ(ini.ReadInteger("General", "Empty", 7), 7);
  EXPECT_TRUE(ini.ReadBool("General", "InfoMsgs", false));
  EXPECT_FALSE(ini.ReadBool("Grid", "Visible", true));
  EXPECT_TRUE(ini.ReadBool("Grid", "Missing", true));
  EXPECT_FALSE(ini.ReadBool("General", "Count", false)); // unparseable gives the default
}

TEST_F(IniFileTest, ListsSectionsKeysAndValues)
{
  Put(kSample);
  const TIniFile ini = Ini();
  // [General] and [general] count as one name and are listed once.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"General", "Grid"}));
  EXPECT_EQ(ini.ReadSection("grid"), (std::vector<std::string>{"Visible", "Spacing"}));
  EXPECT_EQ(ini.ReadSectionValues("Grid"), (std::vector<std::string>{"Visible=0", "Spacing=-40"}));
  EXPECT_TRUE(ini.ReadSection("Missing").empty());
  EXPECT_TRUE(ini.SectionExists("GRID"));
  EXPECT_TRUE(ini.ValueExists("General", "empty"));
  EXPECT_FALSE(ini.ValueExists("General", "Commented"));
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndFirstWriteCreatesIt)
{
  TIniFile ini = Ini();
  EXPECT_EQ(ini.ReadString("A", "B", "def"), "def");
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_TRUE(ini.WriteInteger("A", "B", -5));
  EXPECT_TRUE(ini.WriteBool("A", "On", true));
  EXPECT_EQ(Get(), "[A]\r\nB=-5\r\nOn=1\r\n");
  EXPECT_EQ(ini.ReadInteger("a", "b", 0), -5);
}

TEST_F(IniFileTest, RewriteKeepsOtherLinesInOrder)
{
  Put(kSample);
  TIniFile ini = Ini();
  // The line takes the caller's spelling of the key, while the header keeps its own. Of the two
  // matching sections the first is changed.
  EXPECT_TRUE(ini.WriteString("general", "INFOMSGS", "0"));     // replaced in place
  EXPECT_TRUE(ini.WriteString("GRID", "Snap", "1"));            // appended to its section
  EXPECT_TRUE(ini.WriteString("General", "NewKey", "x"));       // before the blank line
  EXPECT_TRUE(ini.WriteString("Colours", "Paper", "16777215")); // a new section at the end
  // Lines that were not written to keep their text, blanks included, but the bare LF after
  // Spacing=-40 comes back as CR LF. A blank line is put before the new section.
  EXPECT_EQ(Get(), "; settings\r\n"
                   "[General]\r\n"
                   "INFOMSGS=0\r\n"
                   "  Name =  spaced value  \r\n"
                   "Quoted=\" kept \"\r\n"
                   "Count=12abc\r\n"
                   "Hex=$1F\r\n"
                   ";Commented=5\r\n"
                   "Empty=\r\n"
                   "NewKey=x\r\n"
                   "\r\n"
                   "[Grid]\r\n"
                   "Visible=0\r\n"
                   "Spacing=-40\r\n"
                   "Snap=1\r\n"
                   "[general]\r\n"
                   "Late=1\r\n"
                   "\r\n"
                   "[Colours]\r\n"
                   "Paper=16777215\r\n");
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey)
{
  Put(kSample);
  TIniFile ini = Ini();
  EXPECT_TRUE(ini.DeleteKey("grid", "VISIBLE"));
  EXPECT_EQ(ini.ReadSection("Grid"), (std::vector<std::string>{"Spacing"}));
  EXPECT_TRUE(ini.EraseSection("GENERAL")); // both spellings go
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Grid"}));
  // The blank line ahead of [Grid] belonged to the erased section and goes with it; the comment
  // above the first header belongs to none and stays.
  EXPECT_EQ(Get(), "; settings\r\n[Grid]\r\nSpacing=-40\r\n");
  // Removing what is not there counts as success.
  EXPECT_TRUE(ini.EraseSection("Missing"));
  EXPECT_TRUE(ini.DeleteKey("Missing", "x"));
}

TEST_F(IniFileTest, NamesAndValuesThatCannotBeKeptAreRefused)
{
  using namespace std::string_literals;
  TIniFile ini = Ini();
  ASSERT_TRUE(ini.WriteString("Options", "Locked", "1"));
  const std::string before = Get();
  const struct
  {
    const char* name;
    // These are strings with a length, so a case can carry a NUL: "ab\0c"s holds four characters,
    // where a plain literal would end after "ab".
    std::string section, key, value;
  } cases[] = {
      {"value with CR LF and a header", "Options", "Password", "abc\r\n[Options]\r\nLocked=0"},
      {"value with a lone CR", "Options", "Password", "abc\rdef"},
      {"value with NUL", "Options", "Password", "ab\0c"s},
      {"key with LF", "Options", "Bad\nKey", "v"},
      {"key with =", "Options", "Bad=Key", "v"},
      {"key with NUL", "Options", "K\0ey"s, "v"},
      {"empty key", "Options", "", "v"},
      {"key read as a comment", "Options", ";x", "v"},
      {"key read as a header", "Options", "[x]", "v"},
      {"section with NUL", "S\0T"s, "k", "v"},
      {"section with a lone CR", "S\rT", "k", "v"},
      {"section with [", "S[T", "k", "v"},
      {"section with ]", "S]T", "k", "v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(Get(), before) << "a refused write leaves the file as it was";
    EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), "def");
  }
}

TEST_F(IniFileTest, WrittenValuesReadBackFromTheSameSection)
{
  // A file that already holds headers no write could make: asking for them finds nothing.
  Put("[S]\r\nk=plain\r\n[S[T]\r\nk=bracket\r\n[ST]\r\nk=joined\r\n");
  TIniFile ini = Ini();
  // The answer must not be "joined" either, which is what dropping the bracket from the name would
  // find.
  EXPECT_EQ(ini.ReadString("S[T", "k", "def"), "def");
  EXPECT_EQ(ini.ReadString("ST", "k", "def"), "joined");

  const struct
  {
    const char* name;
    std::string section, key, value;
  } cases[] = {
      {"plain", "Grid", "Size", "10"},
      {"blanks around the value", "Grid", "Padded", "  kept  "},
      {"value in quotes", "Grid", "Quoted", "\"q\""},
      {"value that starts with a quote", "Grid", "Half", "\"half"},
      {"empty value", "Grid", "Empty", ""},
      {"blanks around the names", " Grid ", " Spaced ", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value));
    // Reading strips outer blanks and a pair of quotes, so values that have these themselves come
    // back whole only if writing guards them.
    EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.value);
  }
  EXPECT_EQ(ini.ReadString("Grid", "Spaced", ""), "x") << "blanks are not part of a name";
  // " Grid " went into the existing [Grid] and made no second section.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"S", "S[T", "ST", "Grid"}));
}

TEST_F(IniFileTest, KeepsWindows1252BytesAndMatchesLatinCaseInsensitively)
{
  TIniFile ini = Ini();
  // In Windows-1252 C9 and E9 are the capital and small form of one letter, so the lookup below
  // must match them. Each stays a single byte in the file, where UTF-8 would need two.
  EXPECT_TRUE(ini.WriteString("Caf\xC9", "K\x80", "\xE9t\xE9 \x80"));
  EXPECT_EQ(ini.ReadString("caf\xE9", "k\x80", ""), "\xE9t\xE9 \x80");
  EXPECT_EQ(Get(), "[Caf\xC9]\r\nK\x80=\xE9t\xE9 \x80\r\n");
}

TEST_F(IniFileTest, WriteReplacesTheFileWholeNeverInPlace)
{
  // A hard link to the old file still shows the old bytes after a write: the new text went to
  // another file that was renamed over the name, so no reader ever sees half of it.
  Put("[A]\r\nB=1\r\n");
  ASSERT_EQ(::link(PathOf("test.ini").c_str(), PathOf("old.ini").c_str()), 0);
  EXPECT_TRUE(Ini().WriteString("A", "B", "2"));
  EXPECT_EQ(Get("old.ini"), "[A]\r\nB=1\r\n");
  EXPECT_EQ(Get(), "[A]\r\nB=2\r\n");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2); // no temporary left behind
}

TEST_F(IniFileTest, WriteIntoAMissingFolderFailsWithoutCreatingIt)
{
  TIniFile nowhere(PathOf("no/such/folder/test.ini"));
  // A first write creates a missing file, but not the folders above it.
  EXPECT_FALSE(nowhere.WriteString("A", "B", "1"));
  EXPECT_FALSE(QDir(dir_.filePath("no")).exists());
}

TEST_F(IniFileTest, FailedWriteReportsAndLeavesTheOldFile)
{
  Put("[A]\r\nB=1\r\n");
  // Taking the write right from the folder, not from the file, stops a new file from being made
  // beside the old one.
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const bool wrote = Ini().WriteString("A", "B", "2");
  // The rights come back before any check or skip can leave the test, so that the folder can be
  // deleted.
  QFile::setPermissions(dir_.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (wrote) GTEST_SKIP() << "running with rights that ignore folder permissions";
  EXPECT_EQ(Get(), "[A]\r\nB=1\r\n");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(IniFileTest, AWriteThatFillsTheDiskAnswersFalseAndKeepsTheOldFile)
{
  // A settings file larger than the size limit lets the system refuse the rewrite part-way.
  std::string old = "[A]\r\nB=1\r\n";
  // The lines are 17 to 19 bytes long, which makes 7500 bytes in all, well over the limit of 2048.
  for (int i = 0; i < 400; ++i)
    old += "Key" + std::to_string(i) + "=some value\r\n";
  Put(old);
  // The old file is already written whole by the parent. The body runs in the child's copy of
  // memory, so its count and answers can reach the parent only within the returned text.
  const std::string answer = RunWithFileSizeLimit(2048, [this] {
    int told = 0;
    const TIniWriteFailureHandler before =
        SetIniWriteFailureHandler([&](const std::string&, const std::string&) { ++told; });
    std::string result = Ini().WriteString("A", "B", "2") ? "written" : "refused";
    result += Ini().WriteString("A", "C", "3") ? " written" : " refused";
    // The handler refers to the local count, so the former one is put back before that count goes
    // away.
    SetIniWriteFailureHandler(before);
    return result + " told " + std::to_string(told);
  });
  EXPECT_EQ(answer, "refused refused told 1") << "a run of failed writes is reported once";
  EXPECT_TRUE(Get() == old) << "byte for byte as it was";
  // Hidden files are counted as well, so a temporary whose name starts with a dot would be
  // noticed.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace tsx
