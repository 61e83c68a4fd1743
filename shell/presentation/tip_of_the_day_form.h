#pragma once
// The Tip of the Day window: one tip at a time in their fixed order (Next Tip shows the next),
// and the check box that says whether the window opens at start-up ([General] StartupVorbel of
// CONFIG.INI, written when the window hides with the box changed).
#include <QDialog>

class QCheckBox;
class QLabel;

namespace tsx {

class TAfxBitBtn;

// The window's help page.
constexpr int32_t TipOfTheDayHelpContext = 1023;

class TTaskVorbelForm : public QDialog
{
  Q_OBJECT

public:
  explicit TTaskVorbelForm(QWidget* parent = nullptr);

  // Shows the next tip and moves the stored number on.
  void NextTip();

  QLabel* imgBulb;
  QLabel* LblDidYouKnow;
  QLabel* LblTip;
  QCheckBox* chkShow;
  TAfxBitBtn* BtnNextTip;
  TAfxBitBtn* BtnClose;
  TAfxBitBtn* BtnHelp;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};

// Shows the window modally with the next tip, centred over the main window; freed afterwards.
void ShowTipsWindow();
// Help > Tip of the Day....
void TipOfTheDayCommand();
// The showing the main window asked for at start-up, from the first idle moment.
void ShowTipsWindowAtStartup();

} // namespace tsx
