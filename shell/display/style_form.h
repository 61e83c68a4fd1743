#pragma once
// The "Style" dialog: the list of display styles with a description line; OK and Apply put the
// active view into the chosen style.
#include "framework/controls/afx_bit_btn.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace tsx {

class TStyleForm : public QDialog
{
  Q_OBJECT

public:
  // The default-settings form has its own caption and no Apply button.
  explicit TStyleForm(bool defaultSettings, QWidget* parent = nullptr);

  QListWidget* lstStyles;
  QLabel* lblDesc;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnApply;
  TAfxBitBtn* BtnHelp;

  // The style a row applies: a heading applies the first style beneath it; -1 with none chosen.
  int16_t ChosenStyle() const;

private:
  // Checks that a row is chosen and applies it; false (with the message shown) when none is.
  bool ApplyChosen();
};

// View > Style... and the Style button.
void ShowStyleDialog();
// Options > Default Settings > Style..., behind the options password.
void EditDefaultDisplayStyle();

} // namespace tsx
