#include "shell/templates/template_list.h"

#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "platform/exceptions.h"
#include "platform/text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <exception>

namespace tsx {

namespace {

// The file's name without its folder, in capitals, as the messages and untitled rows show it.
std::string NameInCapitals(const std::string& path)
{
  return QStringToString(QFileInfo(QString::fromStdString(path)).fileName().toUpper());
}

// The question is answered without the hour-glass; pending messages are then handled (the box
// may have uncovered windows) before the scan goes on.
int16_t AskDuringScan(const std::string& text, TMessageKind kind, TMessageButtons buttons)
{
  const int16_t waiting = SuspendWaitCursor();
  const int16_t answer = ShowMessageBox(text, kind, buttons);
  QCoreApplication::processEvents();
  ResumeWaitCursor(waiting);
  return answer;
}

} // namespace

std::vector<TTemplateItem>& TemplateList()
{
  static std::vector<TTemplateItem> list;
  return list;
}

std::string TemplateFolder()
{
  return FindFileIgnoringCase(ProgramFolder(), TemplateFolderName);
}

std::string TemplateFilePath(const std::string& name)
{
  return FindFileIgnoringCase(TemplateFolder(), name);
}

bool ReadTemplateItem(const std::string& path)
{
  TDocumentSummary summary;
  try {
    summary = ReadDocumentSummary(path, 0);
  } catch (const EFileOpenError& e) {
    // Not the file's fault (permissions, a passing error): it is kept for the next scan.
    qWarning("Template %s not read: %s", path.c_str(), e.what());
    AskDuringScan("Unable to read template file '" + NameInCapitals(path) + "'.", mkError, mbOK);
    return false;
  } catch (const std::exception& e) {
    qWarning("Template %s is damaged: %s", path.c_str(), e.what());
    if (AskDuringScan("Invalid template file '" + NameInCapitals(path) + "'. " +
                          "Do you wish to remove this template?",
                      mkError, mbYes | mbNo) == mrYes &&
        !QFile::remove(QString::fromStdString(path)))
      qWarning("Template %s could not be removed", path.c_str());
    return false;
  }
  TTemplateItem item;
  item.FileName = path;
  item.Title =
      summary.title.empty() ? "('" + NameInCapitals(path) + "')" : std::move(summary.title);
  item.Description = std::move(summary.comments);
  TemplateList().push_back(std::move(item));
  return true;
}

void ScanTemplates()
{
  TemplateList().clear();
  const QDir folder(QString::fromStdString(TemplateFolder()));
  // The pattern matches without regard to case, as the file system the names come from did.
  const QStringList names = folder.entryList({QStringLiteral("*") + TemplateExtension},
                                             QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : names)
    ReadTemplateItem(folder.filePath(name).toStdString());
  // Titles that differ only in case stay next to each other, in the folder's order.
  std::stable_sort(TemplateList().begin(), TemplateList().end(),
                   [](const TTemplateItem& a, const TTemplateItem& b) {
                     return StringToQString(a.Title).compare(StringToQString(b.Title),
                                                             Qt::CaseInsensitive) < 0;
                   });
}

} // namespace tsx
