// Which page a help context number opens: the index's page when it is a page of the folder,
// the contents for anything else, so that no index entry or link reaches a file outside it.
#include "shell/help/help_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tsx {
namespace {

// Builds a small help folder in a temporary directory for each test and asks THelpFolder which
// files it will open from it. The index mixes one good entry with entries that fail for different
// reasons: missing, outside, nested, absolute, of the wrong type, linked or empty. Everything the
// tests read is written in SetUp first, and a test that needs more files adds them itself before
// it asks.
class HelpFolderTest : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("help"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("help/sub"));
    // Really exists beside the help folder, so an entry leading to it must be refused for its
    // place, not because it is missing.
    Write("secret.html", "outside");
    Write("help/contents.html", "<title>Contents</title>");
    Write("help/layers.html", "<title>Layers</title>");
    Write("help/sub/deep.html", "<title>Deep</title>");
    Write("help/notes.txt", "not a page");
    // The link's own name lies inside the folder and ends in .html, so only following it to its
    // target shows that it leads out.
    ASSERT_TRUE(QFile::link(dir.filePath("secret.html"), dir.filePath("help/linked.html")));
    Write("help/TOPICS.INI", "[Topics]\n"
                             "1413=layers.html\n"
                             "1414=missing.html\n"
                             "1415=../secret.html\n"
                             "1416=sub/deep.html\n"
                             "1417=/etc/passwd\n"
                             "1418=notes.txt\n"
                             "1419=linked.html\n"
                             "1420=\n"
                             "zoom=layers.html\n");
  }

  // A failed assertion here ends only this function, not the calling test. The file is closed when
  // f goes out of scope, so its text is on disk before the caller goes on.
  void Write(const char* name, const char* text)
  {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  THelpFolder Help() const { return THelpFolder(dir.filePath("help")); }
  QTemporaryDir dir;
};

TEST_F(HelpFolderTest, ANumberOpensItsPageOnlyWhenThatIsAPageOfTheFolder)
{
  const THelpFolder help = Help();
  const struct
  {
    const char* name;
    int32_t context;
    const char* page;
  } cases[] = {
      {"a listed page", 1413, "layers.html"},
      {"a page that is not there", 1414, "contents.html"},
      {"a page up out of the folder", 1415, "contents.html"},
      {"a page in a folder of the folder", 1416, "contents.html"},
      {"an absolute path", 1417, "contents.html"},
      {"a file that is not a page", 1418, "contents.html"},
      {"a page that links out of the folder", 1419, "contents.html"},
      {"an empty entry", 1420, "contents.html"},
      {"a number without an entry", 1999, "contents.html"},
      {"no help", 0, "contents.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QFileInfo(help.PageForContext(c.context)).fileName(), c.page);
    // The file name alone would also match a contents.html elsewhere; the added slash keeps a
    // sibling such as "helper" from passing as "help".
    EXPECT_TRUE(help.PageForContext(c.context).startsWith(help.Folder() + "/"));
  }
}

TEST_F(HelpFolderTest, TheIndexKeepsOnlyNumberedEntries)
{
  const auto topics = Help().Topics();
  // 1413 to 1420 make eight, the empty entry 1420 included.
  EXPECT_EQ(topics.size(), 8u) << "the entry named zoom is no number";
  EXPECT_EQ(topics.at(1415), "../secret.html") << "kept as written; opening it is refused";
}

TEST_F(HelpFolderTest, OnlyFilesInsideTheFolderAreHeld)
{
  const THelpFolder help = Help();
  EXPECT_TRUE(help.Holds(dir.filePath("help/layers.html")));
  EXPECT_TRUE(help.Holds(dir.filePath("help/sub/../layers.html")));
  // As plain text this path begins with the folder's own, so comparing prefixes without resolving
  // ".." would accept it.
  EXPECT_FALSE(help.Holds(dir.filePath("help/../secret.html")));
  EXPECT_FALSE(help.Holds(dir.filePath("help/linked.html"))) << "the link's target is outside";
  EXPECT_FALSE(help.Holds(dir.filePath("help")));
  ASSERT_TRUE(QDir(dir.path()).mkpath("helper"));
  Write("helper/x.html", "<title>X</title>");
  EXPECT_FALSE(help.Holds(dir.filePath("helper/x.html")))
      << "a folder whose name starts with the folder's is another folder";
}

TEST_F(HelpFolderTest, WithoutThePageOnHelpUsingHelpOpensTheContents)
{
  EXPECT_EQ(QFileInfo(Help().UsingHelpPage()).fileName(), "contents.html");
  Write("help/using_help.html", "<title>Using Help</title>");
  // Help() builds a new THelpFolder for this call, after the page was written.
  EXPECT_EQ(QFileInfo(Help().UsingHelpPage()).fileName(), "using_help.html");
}

} // namespace
} // namespace tsx
