#pragma once
// The program's side of the framework's hook: what the main window shows and does when the
// framework asks. One instance, made by InitUserHookUnit, the last of the start-up's module
// initialisations.
#include "framework/app/afx_hook.h"

namespace tsx {

class TUserHook : public TAfxHook
{
public:
  // Every options section of CONFIG.INI in its fixed order, then the libraries.
  void LoadSettings(TIniFile& config) override;
  void ShowStatusText(const std::string& text) override;
  void Idle(bool& done) override;

  void ShowProgress(const std::string& text) override;
  void SetProgressMax(int16_t maximum) override;
  void SetProgressPosition(int16_t position, const std::string& text) override;
  void CompleteProgress() override;
  void StepProgress() override;
  void StepProgressText(const std::string& text) override;
  void SetProgressText(const std::string& text) override;
  void HideProgress() override;

  // Exchange files are imported, everything else opens as a document.
  void OpenFile(const std::string& fileName) override;

  void WindowCascade() override;
  void WindowTileHorizontally() override;
  void WindowTileVertically() override;
};

extern TUserHook* UserHook;

void InitUserHookUnit();

} // namespace tsx
