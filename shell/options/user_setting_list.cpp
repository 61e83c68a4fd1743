#include "shell/options/user_setting_list.h"

#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/app/wait_cursor.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tsx {

namespace {

// The file's name without its folder, as the messages show it.
std::string ShownName(const std::string& path)
{
  return NativeTextToString(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
}

// A file that no INI reading could see: a missing or unreadable file reads as empty, which would
// pass for a file of another kind.
bool Openable(const std::string& path)
{
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly);
}

bool HasUserSettingId(const TIniFile& ini)
{
  return ini.ReadString(UserSettingSection, "ID", "") == UserSettingId;
}

// Told without the hour-glass, which comes back after.
void ReportUnreadable(const std::string& path)
{
  qWarning("User setting %s cannot be read", path.c_str());
  const int16_t waiting = SuspendWaitCursor();
  ShowMessageBox("Unable to read user setting file '" + ShownName(path) + "'.", mkError, mbOK);
  ResumeWaitCursor(waiting);
}

} // namespace

std::vector<TOptionsItem>& UserSettingList()
{
  static std::vector<TOptionsItem> list;
  return list;
}

std::string OptionsFolder()
{
  return FindFileIgnoringCase(ProgramFolder(), OptionsFolderName);
}

std::string OptionsFilePath(const std::string& name)
{
  return FindFileIgnoringCase(OptionsFolder(), name);
}

bool ReadUserSettingItem(const std::string& path)
{
  if (!Openable(path)) {
    ReportUnreadable(path);
    return false;
  }
  const TIniFile ini(path);
  if (!HasUserSettingId(ini)) return false;
  TOptionsItem item;
  item.FileName = path;
  // A file written elsewhere may hold longer texts than the dialogs take.
  item.Title = ini.ReadString(UserSettingSection, "Title", "").substr(0, UserSettingTitleLength);
  if (item.Title.empty()) item.Title = UntitledUserSetting;
  item.Description =
      ini.ReadString(UserSettingSection, "Desc", "").substr(0, UserSettingDescriptionLength);
  UserSettingList().push_back(std::move(item));
  return true;
}

void ScanUserSettings()
{
  UserSettingList().clear();
  const QString folder = QString::fromStdString(OptionsFolder());
  if (QFileInfo(folder).isDir()) {
    const QDir dir(folder);
    // The pattern matches without regard to case, as the file system the names come from did;
    // hidden and broken entries are listed too, so that an unreadable one is reported.
    const QStringList names = dir.entryList({QStringLiteral("*") + UserSettingExtension},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names)
      ReadUserSettingItem(dir.filePath(name).toStdString());
  }
  // Titles that differ only in case stay next to each other, in the folder's order.
  std::stable_sort(UserSettingList().begin(), UserSettingList().end(),
                   [](const TOptionsItem& a, const TOptionsItem& b) {
                     return StringToQString(a.Title).compare(StringToQString(b.Title),
                                                             Qt::CaseInsensitive) < 0;
                   });
}

bool CheckUserSettingReadable(const std::string& path)
{
  if (Openable(path) && HasUserSettingId(TIniFile(path))) return true;
  ReportUnreadable(path);
  return false;
}

} // namespace tsx
