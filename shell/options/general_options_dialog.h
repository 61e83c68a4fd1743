#pragma once
// "Options - General": the [General] options, shown as they stand and applied to the running
// program and written to CONFIG.INI on OK only; Cancel changes nothing.
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace tsx {

class TAfxBitBtn;

constexpr int32_t GeneralOptionsHelp = 1504;

class TDlgOptionsApp : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsApp(QWidget* parent = nullptr);

  QGroupBox* StartupGroup;
  QLabel* StartupLabel;
  QCheckBox* optAutoOpenPartsBin;
  QCheckBox* optStartupVorbel;
  QCheckBox* optCreateNew;
  QGroupBox* MiscGroup;
  QLabel* MiscLabel;
  QCheckBox* optInfoMsgs;
  QCheckBox* optLiveScroll;
  QCheckBox* optPartsBinResize;
  QCheckBox* optStatusBar;
  QCheckBox* optViewTabs;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnDefault;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void BtnOKClick();
  void BtnDefaultClick();
};

// The boxes' settings put into force: the framework's copies, the parts bin's splitter, thumb
// tracking of every open view, the status bar and the views' tabs.
void ApplyGeneralOptions(const TDlgOptionsApp& dialog);
// Created under the wait cursor, modal, released afterwards.
void ShowGeneralOptionsDialog();
// Options > Customize > General...: after the options password, the dialog.
void OptionsGeneralCommand();

} // namespace tsx
