/*
 * Resolves the program and configuration folders and finds files in them whatever their case. The
 * program folder is computed at each call, so an override takes effect at once. Nothing here
 * creates a folder or file.
 */
#include "framework/app/program_files.h"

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
  return QCoreApplication::applicationDirPath().toStdString();
}

void SetProgramFolder(const std::string& folder)
{
  FolderOverride() = folder;
}

std::string UserConfigFolder()
{
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(base).filePath("tessarix").toStdString();
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name)
{
  const QDir dir(QString::fromStdString(folder));
  const QString wanted = QString::fromStdString(name);
  // The exact name is tried before the listing, so "config.ini" wins over "CONFIG.INI" when both
  // exist. Otherwise the sorted listing makes the choice among several matches repeatable.
  if (QFileInfo::exists(dir.filePath(wanted))) return dir.filePath(wanted).toStdString();
  const QStringList entries = dir.entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(entry).toStdString();
  return dir.filePath(wanted).toStdString();
}

} // namespace tsx
