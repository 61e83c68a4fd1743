#include "shell/hook/user_hook.h"

#include "framework/app/progress.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/mdi_arrange.h"
#include "shell/main_window/startup_flags.h"
#include "shell/main_window/startup_services.h"
#include "shell/main_window/status_bar.h"
#include "shell/options/settings_loader.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace tsx {

TUserHook* UserHook = nullptr;

namespace {
TMainStatusBar* Bar()
{
  return MainForm ? MainForm->StatusBar : nullptr;
}
} // namespace

void TUserHook::LoadSettings(TIniFile& config)
{
  LoadStartupSettings(config);
}

void TUserHook::ShowStatusText(const std::string& text)
{
  if (!StatusPromptsEnabled) return;
  if (TMainStatusBar* bar = Bar()) bar->ShowStatusText(text);
}

void TUserHook::Idle(bool& done)
{
  TAfxHook::Idle(done);
  if (MainForm) MainForm->RunHeldRequests();
}

void TUserHook::ShowProgress(const std::string& text)
{
  DisableStatusPrompts();
  if (TMainStatusBar* bar = Bar()) bar->ShowProgress(text);
}

void TUserHook::SetProgressMax(int16_t maximum)
{
  if (TMainStatusBar* bar = Bar()) bar->SetProgressMax(maximum);
}

void TUserHook::SetProgressPosition(int16_t position, const std::string& text)
{
  if (TMainStatusBar* bar = Bar()) bar->SetProgressPosition(position, text);
}

void TUserHook::CompleteProgress()
{
  if (TMainStatusBar* bar = Bar()) bar->CompleteProgress();
}

void TUserHook::StepProgress()
{
  if (TMainStatusBar* bar = Bar()) bar->StepProgress();
}

void TUserHook::StepProgressText(const std::string& text)
{
  if (TMainStatusBar* bar = Bar()) bar->StepProgressText(text);
}

void TUserHook::SetProgressText(const std::string& text)
{
  if (TMainStatusBar* bar = Bar()) bar->SetProgressText(text);
}

void TUserHook::HideProgress()
{
  if (TMainStatusBar* bar = Bar()) bar->HideProgress();
  EnableStatusPrompts();
}

void TUserHook::OpenFile(const std::string& fileName)
{
  // The whole name: a cut one would name another file.
  if (QFileInfo(QString::fromStdString(fileName)).suffix().toUpper() == "ZQX") {
    ImportDesignAndMake(fileName, OpeningHandedOverFile);
    return;
  }
  if (MainForm) MainForm->OpenDocumentFile(fileName);
}

void TUserHook::WindowCascade()
{
  if (MainForm) CascadeMdiWindows(MainForm->MdiClient);
}

void TUserHook::WindowTileHorizontally()
{
  if (MainForm) TileMdiWindows(MainForm->MdiClient, true);
}

void TUserHook::WindowTileVertically()
{
  if (MainForm) TileMdiWindows(MainForm->MdiClient, false);
}

void InitUserHookUnit()
{
  // Made once and kept to the end: the framework may ask the hook until the last moment.
  static std::unique_ptr<TUserHook> hook;
  if (!hook) hook = std::make_unique<TUserHook>();
  UserHook = hook.get();
  InstalledHook = UserHook;
}

} // namespace tsx
