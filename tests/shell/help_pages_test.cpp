// The help the build lays out beside the program, read as the help window reads it: every
// number of the index opens a page of its own, every help context the sources name is in the
// index, every link of every page reaches a page of the folder, and contents lists them all.
#include "shell/help/help_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <set>

namespace tsx {
namespace {

THelpFolder LaidOutHelp()
{
  return THelpFolder(QDir(QCoreApplication::applicationDirPath()).filePath(HelpFolderName));
}

QString ReadText(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Pages(const THelpFolder& help)
{
  return QDir(help.Folder()).entryList({"*.html"}, QDir::Files, QDir::Name);
}

// The help context numbers the program's sources give their dialogs, messages and commands:
// named constants ending in Help, HelpContext or HelpTopic (several may share a line). Flags such
// as the message box's mbHelp are no contexts.
std::set<int> ContextsInSources()
{
  const QDir root(QStringLiteral(TSX_FIXTURES "/../../.."));
  static const QRegularExpression named(
      QStringLiteral("\\b(?:[A-Z]\\w*)?Help(?:Context|Topic)?\\s*=\\s*(\\d{3,4})\\b"));
  std::set<int> numbers;
  for (const char* layer :
       {"framework", "drawing", "pcb", "library", "router", "bom", "import", "shell"}) {
    QDirIterator it(root.filePath(layer), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString text = ReadText(it.next());
      for (auto m = named.globalMatch(text); m.hasNext();)
        numbers.insert(m.next().captured(1).toInt());
    }
  }
  return numbers;
}

TEST(HelpPagesTest, EveryNumberOfTheIndexOpensAPageOfItsOwn)
{
  const THelpFolder help = LaidOutHelp();
  const auto topics = help.Topics();
  ASSERT_GT(topics.size(), 40u) << "the index is laid out with the pages";
  for (const auto& [number, page] : topics) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(help.PagePath(page).isEmpty()) << page.toStdString() << " is not a page";
    EXPECT_NE(page, HelpContentsPageName) << "a number with a page of its own opens it";
  }
}

TEST(HelpPagesTest, EveryHelpContextOfTheSourcesIsInTheIndex)
{
  const auto topics = LaidOutHelp().Topics();
  const std::set<int> numbers = ContextsInSources();
  // The summary info dialog's and the layers dialog's numbers are there, or the scan found none.
  ASSERT_TRUE(numbers.count(1107) && numbers.count(1413)) << "the sources were found";
  for (int number : numbers) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(topics.count(number)) << "its Help button would open only the contents";
  }
}

TEST(HelpPagesTest, EveryLinkOfEveryPageReachesAPageOfTheFolder)
{
  const THelpFolder help = LaidOutHelp();
  static const QRegularExpression link(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""));
  const QStringList pages = Pages(help);
  ASSERT_FALSE(pages.isEmpty());
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    const QString text = ReadText(help.PagePath(page));
    EXPECT_TRUE(text.contains("<title>")) << "the find list shows a page by its title";
    for (auto m = link.globalMatch(text); m.hasNext();) {
      const QString target = m.next().captured(1);
      SCOPED_TRACE(target.toStdString());
      EXPECT_FALSE(help.PagePath(target.section('#', 0, 0)).isEmpty());
    }
  }
}

TEST(HelpPagesTest, TheContentsLinkEveryPage)
{
  const THelpFolder help = LaidOutHelp();
  const QString contents = ReadText(help.ContentsPage());
  ASSERT_FALSE(contents.isEmpty());
  for (const QString& page : Pages(help)) {
    if (page == HelpContentsPageName) continue;
    SCOPED_TRACE(page.toStdString());
    EXPECT_TRUE(contents.contains("href=\"" + page + "\"")) << "no page is out of reach";
  }
}

} // namespace
} // namespace tsx
