#pragma once
// "Options - Customize Toolbars": each toolbar with its check box (whether it shows), the
// selected one's buttons with theirs and their pictures, the clicked button's description, the
// button size and the tooltips. OK applies the choice to the toolbars and writes [Toolbars] and
// the toolbar places to CONFIG.INI; Cancel leaves everything as the last OK left it.
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLabel;

namespace tsx {

class TAfxBitBtn;
class TAfxListBox;
class TAfxOptionListBox;

constexpr int32_t ToolbarOptionsHelp = 1501;

class TDlgOptionsToolbar : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsToolbar(QWidget* parent = nullptr);
  ~TDlgOptionsToolbar() override;

  QLabel* ToolbarsLabel;
  TAfxOptionListBox* ToolbarListBox;
  QLabel* ButtonsLabel;
  TAfxListBox* ToolbarButtonListBox;
  QLabel* DescLabel;
  QLabel* lblDesc;
  QCheckBox* optLargeButtons;
  QCheckBox* OptToolTips;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnDefault;

  // The lists changed the records directly: they go back to the last OK.
  void reject() override;
  void ShowDescription(bool ofSelectedButton);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void OKClick();
  void DefaultClick();
};

// The dialog that is showing, or nil.
TDlgOptionsToolbar* ShownToolbarOptionsDialog();

} // namespace tsx
