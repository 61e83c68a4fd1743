// The help the build lays out beside the program, read as the help window reads it: every
// number of the index opens a page of its own, every help context the sources name or hand over
// is in the index and opens its page in the help window, every link of every page reaches a page
// of the folder, and contents lists them all.
#include "shell/help/help_browser.h"
#include "shell/help/help_folder.h"
#include "shell/help/help_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <set>
#include <utility>
#include <vector>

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

// Every header and source file of the program's layers, by path.
std::map<QString, QString> ProgramSources()
{
  const QDir root(QStringLiteral(TSX_FIXTURES "/../../.."));
  std::map<QString, QString> files;
  for (const char* layer :
       {"framework", "drawing", "pcb", "library", "router", "bom", "import", "shell"}) {
    QDirIterator it(root.filePath(layer), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files[root.relativeFilePath(path)] = ReadText(path);
    }
  }
  return files;
}

// The help context numbers the program's sources give their dialogs, messages and commands:
// named constants ending in Help, HelpContext or HelpTopic (several may share a line), by name.
// Flags such as the message box's mbHelp are no contexts.
std::map<QString, std::set<int>> NamedContextsInSources()
{
  static const QRegularExpression named(
      QStringLiteral("\\b((?:[A-Z]\\w*)?Help(?:Context|Topic)?)\\s*=\\s*(\\d{3,4})\\b"));
  std::map<QString, std::set<int>> names;
  for (const auto& [path, text] : ProgramSources())
    for (auto m = named.globalMatch(text); m.hasNext();) {
      const auto match = m.next();
      names[match.captured(1)].insert(match.captured(2).toInt());
    }
  return names;
}


// The functions that take a help context: each declared with a parameter `int32_t` or `int`
// named after a help context (or plainly `context`), by name, with that parameter's position.
std::map<QString, int> ContextTakingFunctions(const std::map<QString, QString>& sources)
{
  static const QRegularExpression declaration(
      QStringLiteral("\\b([A-Z]\\w*)\\s*\\(([^;{}()]*)\\)"));
  static const QRegularExpression contextParameter(
      QStringLiteral("^\\s*(?:int32_t|int)\\s+(?:\\w*[Hh]elp\\w*|context)\\b"));
  std::map<QString, int> functions;
  for (const auto& [path, text] : sources)
    for (auto m = declaration.globalMatch(text); m.hasNext();) {
      const auto match = m.next();
      const QStringList parameters = match.captured(2).split(',');
      for (int i = 0; i < parameters.size(); ++i)
        if (contextParameter.match(parameters[i]).hasMatch()) functions[match.captured(1)] = i;
    }
  return functions;
}

// The arguments of the call whose "(" is at `open`, split at the commas outside brackets and
// string literals (a hint such as "Selects, moves and sizes objects" is one argument); empty
// when the call does not close.
QStringList CallArguments(const QString& text, qsizetype open)
{
  QStringList arguments;
  QString current;
  int depth = 0;
  for (qsizetype i = open + 1; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == '"' || c == '\'') {
      const qsizetype start = i;
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      current += text.mid(start, i - start + 1);
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      if (depth == 0) {
        arguments << current.simplified();
        return arguments;
      }
      --depth;
    }
    if (c == ',' && depth == 0) {
      arguments << current.simplified();
      current.clear();
    } else {
      current += c;
    }
  }
  return {};
}

// What the program hands over as a help context where it uses one: the argument of every call
// of a function that takes one, and every value given to a HelpContext field. Each expression
// with the file it is in.
std::vector<std::pair<QString, QString>> ContextUsesInSources()
{
  const std::map<QString, QString> sources = ProgramSources();
  static const QRegularExpression field(QStringLiteral("\\bHelpContext\\s*=\\s*([^;{}]+);"));
  std::vector<std::pair<QString, QString>> found;
  const std::map<QString, int> functions = ContextTakingFunctions(sources);
  for (const auto& [path, text] : sources) {
    for (auto m = field.globalMatch(text); m.hasNext();)
      found.emplace_back(path, m.next().captured(1).simplified());
    for (const auto& [name, at] : functions) {
      const QRegularExpression call("\\b" + name + "\\s*\\(");
      for (auto m = call.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const QStringList arguments = CallArguments(text, match.capturedEnd() - 1);
        // Declarations and definitions name the parameter's type; calls don't.
        if (at < arguments.size() && !arguments[at].contains(QRegularExpression("\\bint(32_t)?\\b")))
          found.emplace_back(path, arguments[at]);
      }
    }
  }
  return found;
}

// Every help context number of the sources: the named ones and those handed over as they stand.
std::set<int> ContextsInSources()
{
  std::set<int> numbers;
  for (const auto& [name, values] : NamedContextsInSources())
    numbers.insert(values.begin(), values.end());
  static const QRegularExpression number(QStringLiteral("^\\d{3,4}$"));
  for (const auto& [path, expression] : ContextUsesInSources())
    if (number.match(expression).hasMatch()) numbers.insert(expression.toInt());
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

// A context that reaches its use under a name the scan above does not read, or as a bare number,
// would have no page without anyone noticing: every constant at a use is one the scan reads, and
// every number at a use is in the index. Lower-case names are the parameters that pass a context
// on; the listed words are the calls and flags around them.
TEST(HelpPagesTest, EveryHelpContextAtAUseIsOneTheScanReads)
{
  const auto topics = LaidOutHelp().Topics();
  const auto named = NamedContextsInSources();
  static const std::set<QString> notContexts = {"QApplication", "ShapeStyleState",
                                                "EditingDefaultSettings", "EditingGridDefaults",
                                                "HelpContext"};
  static const QRegularExpression token(QStringLiteral("\\b(?:[A-Za-z_]\\w*|\\d+)\\b"));
  const auto uses = ContextUsesInSources();
  ASSERT_GT(uses.size(), 40u) << "the sources were found";
  for (const auto& [path, expression] : uses) {
    SCOPED_TRACE((path + ": " + expression).toStdString());
    for (auto m = token.globalMatch(expression); m.hasNext();) {
      const QString word = m.next().captured(0);
      if (word.front().isDigit()) {
        if (word.toInt() >= 100) EXPECT_TRUE(topics.count(word.toInt())) << "a bare number";
      } else if (word.front().isUpper() && !notContexts.count(word) &&
                 !word.startsWith(QLatin1String("mk"))) {
        EXPECT_TRUE(named.count(word)) << word.toStdString() << " is no context the scan reads";
      }
    }
  }
}

// The help window itself, asked for each context the sources use, shows that context's page.
TEST(HelpPagesTest, EveryHelpContextOfTheSourcesOpensItsPageInTheHelpWindow)
{
  const THelpFolder help = LaidOutHelp();
  const auto topics = help.Topics();
  THelpWindow window;
  for (int number : ContextsInSources()) {
    SCOPED_TRACE(number);
    window.ShowContext(number);
    const QString shown = window.Browser->source().toLocalFile();
    ASSERT_TRUE(topics.count(number));
    EXPECT_EQ(QFileInfo(shown).fileName(), topics.at(number));
    EXPECT_TRUE(help.Holds(shown)) << "the page exists";
    EXPECT_FALSE(window.Browser->toPlainText().trimmed().isEmpty()) << "and says something";
  }
  window.hide();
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
