#pragma once
// The Edit Text dialog: one line of at most 255 characters, OK, Cancel and Help.
#include <QDialog>

namespace tsx {

class TAfxBitBtn;
class TAfxEdit;

constexpr int32_t EditTextHelpContext = 1405;

class TStdEditTextDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TStdEditTextDlg(QWidget* parent = nullptr);

  TAfxEdit* TextMemo;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;
  bool Shown = false;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};

// Makes the form the one EditTextDialog shows.
void InstallEditTextDialog();

} // namespace tsx
