/*
 * Turns help context numbers and page names into full paths under one folder. A number is looked
 * up in Topics, its page name passes through PagePath, and Holds has the last word; a failed step
 * falls back to ContentsPage, which is returned without checking that it exists. The index is read
 * again for each lookup, so nothing is cached between calls.
 */
#include "shell/help/help_folder.h"

#include "framework/app/program_files.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace tsx {

THelpFolder::THelpFolder(QString folder) : folder_(std::move(folder)) {}

THelpFolder THelpFolder::OfProgram()
{
  return THelpFolder(QString::fromStdString(FindFileIgnoringCase(ProgramFolder(), HelpFolderName)));
}

QString THelpFolder::ContentsPage() const
{
  return QDir(folder_).filePath(HelpContentsPageName);
}

QString THelpFolder::UsingHelpPage() const
{
  const QString page = PagePath(UsingHelpPageName);
  return page.isEmpty() ? ContentsPage() : page;
}

QString THelpFolder::PageForContext(int32_t context) const
{
  const auto topics = Topics();
  const auto it = topics.find(context);
  if (it == topics.end()) return ContentsPage();
  const QString page = PagePath(it->second);
  return page.isEmpty() ? ContentsPage() : page;
}

std::map<int32_t, QString> THelpFolder::Topics() const
{
  const TIniFile index(FindFileIgnoringCase(folder_.toStdString(), HelpTopicIndexName));
  std::map<int32_t, QString> topics;
  for (const std::string& key : index.ReadSection(HelpTopicSection)) {
    // Keys that are not numbers (or are 0, which means no help) open nothing.
    const int number = StrToIntDef(key, 0);
    if (number == 0) continue;
    // When two keys give the same number, emplace keeps the first one read.
    topics.emplace(number, QString::fromStdString(index.ReadString(HelpTopicSection, key, "")));
  }
  return topics;
}

QString THelpFolder::PagePath(const QString& name) const
{
  // A bare file name: no folder parts, so nothing outside the folder can be named.
  static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+\\.html$"));
  // "using_help.html" passes; "../a.html" fails on its slash, and "A.HTML" because the ending is
  // matched in lower case.
  if (!plainName.match(name).hasMatch()) return {};
  const QString path = QDir(folder_).filePath(name);
  return Holds(path) ? path : QString();
}

bool THelpFolder::Holds(const QString& path) const
{
  const QFileInfo file(path);
  if (!file.isFile()) return false;
  const QString root = QFileInfo(folder_).canonicalFilePath();
  const QString canonical = file.canonicalFilePath();
  // The added slash keeps a sibling out: with root "/x/HELP", "/x/HELP2/a.html" is refused. A
  // missing folder has an empty canonical path and holds nothing.
  return !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/'));
}

} // namespace tsx
