#include "shell/options/user_setting_file.h"

#include "framework/app/ini_locations.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/toolbar_options.h"
#include "platform/byte_stream.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/toolbar_positions.h"
#include "shell/options/general_options.h"
#include "shell/options/interface_options.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tsx {

namespace {

// The interface in force, as a user setting holds it after its [Export] section.
void WriteInterface(TIniFile& ini)
{
  WriteMenuOptions(ini);
  SaveToolbarOptions(ini);
  if (MainForm && !SaveToolbarPositions(*MainForm, ini))
    qWarning("The toolbar positions could not be written to %s", ini.FileName().c_str());
}

// Notes whether an INI write failed while it lives, with the reason of the first. Unless told to
// pass the failure on, the user is not told about it (a temporary file is nothing to them).
class TIniWriteFailureCatch
{
public:
  explicit TIniWriteFailureCatch(bool passOn = false)
      : previous_(SetIniWriteFailureHandler(
            [this, passOn](const std::string& fileName, const std::string& reason) {
              if (!Failed) Reason = reason.empty() ? "The file could not be written." : reason;
              Failed = true;
              if (passOn && previous_) previous_(fileName, reason);
            }))
  {
  }
  ~TIniWriteFailureCatch() { SetIniWriteFailureHandler(previous_); }
  bool Failed = false;
  std::string Reason;

private:
  TIniWriteFailureHandler previous_;
};

// The whole setting written into a new file beside the target, which then replaces the target in
// one safe save; the empty text on success, else the system's reason.
std::string WriteSettingFile(const std::string& title, const std::string& description,
                             const std::string& path)
{
  const QFileInfo target(QString::fromStdString(path));
  // The name never matches "*.zqo", so that a scan never lists a half-written file.
  QTemporaryFile temp(target.dir().filePath(".user_setting-XXXXXX.tmp"));
  if (!temp.open()) return temp.errorString().toStdString();
  temp.close();
  const std::string tempPath = temp.fileName().toStdString();
  {
    TIniWriteFailureCatch failure;
    TIniFile ini(tempPath);
    // Once one write failed the file is not finished; the writers that follow find out alike.
    if (ini.WriteString(UserSettingSection, "ID", UserSettingId) &&
        ini.WriteString(UserSettingSection, "Title", title) &&
        ini.WriteString(UserSettingSection, "Desc", description))
      WriteInterface(ini);
    else if (!failure.Failed)
      return "The title or description cannot be stored.";
    if (failure.Failed) return failure.Reason;
  }
  try {
    const std::vector<uint8_t> bytes = ReadFileBytes(tempPath);
    TSafeFileStream out(path, false);
    out.WriteBuffer(bytes.data(), int64_t(bytes.size()));
    out.Commit();
  } catch (const EStreamWriteError& e) {
    return e.Reason.empty() ? "The file could not be written." : e.Reason;
  } catch (const EFileOpenError& e) {
    return e.what();
  }
  return {};
}

// Switches the main window's drawing off while it lives; on again, with a full redraw, after.
class TMainWindowRedrawHold
{
public:
  TMainWindowRedrawHold()
  {
    if (MainForm) DisableRedraw(MainForm);
  }
  ~TMainWindowRedrawHold()
  {
    if (!MainForm) return;
    EnableRedraw(MainForm, true);
    UpdateMainWindowNow();
  }
};

// The setting's interface on the main window, read from its file.
void ApplyUserSettingLayout(const TIniFile& ini)
{
  TMainWindowRedrawHold hold;
  // The button size and the tooltips first, so that the glyphs are laid out once for the size.
  LoadToolbarOptions(ini);
  SetToolbarButtonSize(LargeToolbarButtons);
  // [Menus] without the options password of the file: the one in force stays.
  TIniFile menus(ini.FileName());
  ReadMenuOptions(menus);
  ApplyMenuOptions();
  // The buttons only: the toolbar positions decide which toolbars show.
  ApplyToolbarOptions(true);
  if (MainForm) LoadToolbarPositions(*MainForm, ini);
  KeepUnavailableToolbarsHidden();
  TakeInterfaceOptionsAsSaved();
}

// [Menus], [Toolbars] and the toolbar positions of the interface in force, into CONFIG.INI.
void WriteDefaultInterface()
{
  if (!CheckConfigWritable()) return;
  TIniWriteFailureCatch failure(true); // told as every settings write failure is
  {
    TWaitCursorScope wait;
    TIniFile config(ConfigIniPath());
    WriteInterface(config);
  }
  if (failure.Failed) return;
  ShowInformationMessage("Default setting successfully changed");
}

} // namespace

bool SaveUserSetting(const std::string& title, const std::string& description,
                     const std::string& path)
{
  std::string failure;
  {
    TWaitCursorScope wait;
    failure = WriteSettingFile(title, description, path);
    ScanUserSettings();
  }
  if (failure.empty()) return true;
  qWarning("User setting %s not written: %s", path.c_str(), failure.c_str());
  ShowMessageBox(
      "Unable to save user setting file '" +
          NativeTextToString(QFileInfo(QString::fromStdString(path)).fileName().toStdString()) +
          "'. " + NativeTextToString(failure),
      mkError, mbOK);
  return false;
}

bool ApplyUserSetting(const TOptionsItem& item, bool makeDefault)
{
  if (!CheckUserSettingReadable(item.FileName)) return false;
  {
    TWaitCursorScope wait;
    ApplyUserSettingLayout(TIniFile(item.FileName));
  }
  if (makeDefault) WriteDefaultInterface();
  return true;
}

} // namespace tsx
