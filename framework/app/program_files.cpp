#include "framework/app/program_files.h"

#include "platform/text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tsx {

namespace {
std::string& FolderOverride()
{
  static std::string folder;
  return folder;
}
} // namespace

std::string ProgramFolder()
{
  if (!FolderOverride().empty()) return FolderOverride();
  return QStringToString(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(const std::string& folder)
{
  FolderOverride() = folder;
}

std::string UserConfigFolder()
{
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QStringToString(QDir(base).filePath("tessarix"));
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name)
{
  const QDir dir(StringToQString(folder));
  const QString wanted = StringToQString(name);
  if (QFileInfo::exists(dir.filePath(wanted))) return QStringToString(dir.filePath(wanted));
  const QStringList entries = dir.entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
      return QStringToString(dir.filePath(entry));
  return QStringToString(dir.filePath(wanted));
}

} // namespace tsx
