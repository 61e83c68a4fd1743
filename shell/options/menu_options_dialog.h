#pragma once
// "Options - Customize Menus": each customisable menu and pop-up with its check box (whether it
// is available at all), the selected one's commands with theirs, and the clicked command's
// description. OK applies the choice to the menus and writes [Menus] to CONFIG.INI; Cancel
// leaves everything as the last OK left it.
#include <QDialog>

#include <cstdint>

class QLabel;

namespace tsx {

class TAfxBitBtn;
class TAfxListBox;
class TAfxOptionListBox;

constexpr int32_t MenuOptionsHelp = 1500;
constexpr const char* DefaultOptionsQuestion =
    "Restoring the default options will lose any custom settings. Do you wish to continue?";

class TDlgOptionsMenu : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsMenu(QWidget* parent = nullptr);
  ~TDlgOptionsMenu() override;

  QLabel* MenusLabel;
  TAfxOptionListBox* MenusListBox;
  QLabel* CommandsLabel;
  TAfxListBox* MenuCmdList;
  QLabel* DescLabel;
  QLabel* lblDesc;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnDefault;

  // The lists changed the records directly: they go back to the last OK.
  void reject() override;
  void ShowDescription(bool ofSelectedItem);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void OKClick();
  void DefaultClick();
};

// The dialog that is showing, or nil.
TDlgOptionsMenu* ShownMenuOptionsDialog();

} // namespace tsx
