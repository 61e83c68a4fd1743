/*
 * Finds the two settings files and tests whether they can be written. CONFIG.INI is located first,
 * because its IniPath entry can redirect the user file. The resolved user path is then cached in
 * UserIniFile, which later lookups and the write test share.
 */
#include "framework/app/ini_locations.h"

#include "framework/app/afx_app.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/drawing_state.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tsx {

std::string UserIniFile;

namespace {
// Erasing is tried only after the write succeeded, and exceptions count as failure, so callers
// need no try block of their own.
bool CanWriteIni(const std::string& path)
{
  try {
    TIniFile ini(path);
    return ini.WriteString("__%Update%", "__%Config%", "0") && ini.EraseSection("__%Update%");
  } catch (...) {
    return false;
  }
}
} // namespace

std::string ConfigIniPath()
{
  return FindFileIgnoringCase(ProgramFolder(), "CONFIG.INI");
}

std::string UserIniPath()
{
  // A changed IniPath has no effect while this holds a path; clearing it forces a new lookup.
  if (UserIniFile.empty()) UserIniFile = ResolveUserIniPath();
  return UserIniFile;
}

std::string ResolveUserIniPath()
{
  const std::string named = TIniFile(ConfigIniPath()).ReadString("Config", "IniPath", "");
  if (!named.empty()) {
    // Paths in the settings files are native text, as the recent-file names are.
    const QString path = QString::fromStdString(named);
    // An absolute path is only tidied, without the case-insensitive search that relative names
    // get.
    if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path).toStdString();
    return FindFileIgnoringCase(UserConfigFolder(), path.toStdString());
  }
  // Only the last suffix is dropped: "draw.v2.exe" gives "draw.v2.ini".
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  return FindFileIgnoringCase(UserConfigFolder(), program.toStdString() + ".ini");
}

bool CanWriteUserIni()
{
  const std::string path = UserIniPath();
  const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
  // Only our own folder is made: a folder that IniPath names is the user's business.
  if (folder == QDir(QString::fromStdString(UserConfigFolder())).absolutePath())
    QDir().mkpath(folder);
  return CanWriteIni(path);
}

bool CanWriteConfigIni()
{
  return CanWriteIni(ConfigIniPath());
}

bool CheckConfigWritable()
{
  if (CanWriteConfigIni()) return true;
  ShowMessageBox("Unable to update default " + ApplicationTitle() + " settings", mkWarning, mbOK);
  return false;
}

void LoadSolidDragOutline()
{
  DrawingState().SolidDragOutline =
      TIniFile(ConfigIniPath()).ReadBool("Config", "SolidDragOutline", false);
}

} // namespace tsx
