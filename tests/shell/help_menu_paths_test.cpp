// The menu paths the help pages name ("File > Print...", marked <span class="menu">) against the
// menu bar of the real main window: each names items that are there, as their captions read
// without the underlined letter.
#include "shell_fixture.h"

#include "shell/help/help_folder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <set>

namespace tsx {
namespace {

// A caption as the user reads it: the mnemonic marks gone ("&&" is a literal "&"), the shortcut
// column cut off.
QString ReadCaption(QString caption)
{
  caption = caption.section(QLatin1Char('\t'), 0, 0);
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

void AddPaths(const QMenu& menu, const QString& prefix, std::set<QString>& paths)
{
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QString path = prefix + " > " + ReadCaption(action->text());
    paths.insert(path);
    if (action->menu()) AddPaths(*action->menu(), path, paths);
  }
}

std::set<QString> MenuPaths(const QMenuBar& bar)
{
  std::set<QString> paths;
  for (QAction* action : bar.actions()) {
    if (!action->menu() || !action->isVisible()) continue;
    const QString top = ReadCaption(action->text());
    paths.insert(top);
    AddPaths(*action->menu(), top, paths);
  }
  return paths;
}

QString PlainText(const QString& html)
{
  return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

struct THelpPage
{
  QString name, html;
};

std::vector<THelpPage> LaidOutPages()
{
  const QDir folder(QDir(QCoreApplication::applicationDirPath()).filePath(HelpFolderName));
  std::vector<THelpPage> pages;
  for (const QString& name : folder.entryList({"*.html"}, QDir::Files, QDir::Name)) {
    QFile f(folder.filePath(name));
    if (f.open(QIODevice::ReadOnly)) pages.push_back({name, QString::fromUtf8(f.readAll())});
  }
  return pages;
}

const QRegularExpression MenuSpan(QStringLiteral("<span class=\"menu\">(.*?)</span>"),
                                  QRegularExpression::DotMatchesEverythingOption);

using HelpMenuPathsTest = ShellFixture;

TEST_F(HelpMenuPathsTest, EveryMenuPathAHelpPageNamesIsInTheMenuBar)
{
  // A circuit open, so that every menu a document brings is in the bar.
  Start({QString::fromStdString(MakeDocument("a.zqz"))});
  const std::set<QString> paths = MenuPaths(*form->menuBar());
  ASSERT_TRUE(paths.count("File > Print...")) << "the walk found the menu bar";

  const auto pages = LaidOutPages();
  ASSERT_GT(pages.size(), 40u) << "the help is laid out beside the tests";
  int named = 0;
  for (const THelpPage& page : pages) {
    SCOPED_TRACE(page.name.toStdString());
    for (auto m = MenuSpan.globalMatch(page.html); m.hasNext();) {
      const QString path = PlainText(m.next().captured(1));
      ++named;
      EXPECT_TRUE(paths.count(path)) << path.toStdString() << " is not in the menu bar";
    }
  }
  EXPECT_GT(named, 20) << "the pages mark their menu paths";
  if (HasFailure()) {
    QString all;
    for (const QString& path : paths)
      all += path + "\n";
    ADD_FAILURE() << "The menu bar holds:\n" << all.toStdString();
  }
}

TEST_F(HelpMenuPathsTest, EveryMenuPathOfAHelpPageIsMarked)
{
  // A path written without its mark would escape the test above.
  for (const THelpPage& page : LaidOutPages()) {
    SCOPED_TRACE(page.name.toStdString());
    const QString rest = PlainText(QString(page.html).replace(MenuSpan, QString()));
    EXPECT_FALSE(rest.contains(QLatin1Char('>'))) << rest.toStdString();
  }
}

} // namespace
} // namespace tsx
