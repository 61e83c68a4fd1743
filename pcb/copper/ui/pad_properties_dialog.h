#pragma once
// "Pad Properties": style, size and hole of the selected pads and component symbols, of the saved
// defaults, or of every pad and symbol of a library item's document.
#include "framework/controls/afx_bit_btn.h"
#include "pcb/copper/copper_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

namespace tsx {

class TAfxDocument;
class TLengthField;

// The preset list's entries after "(Custom)".
struct TPadPreset
{
  const char* Caption;
  TPadSettings Settings;
};
const std::vector<TPadPreset>& PadPresets();

class TEditPadDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TEditPadDlg(QWidget* parent = nullptr);

  QComboBox* cboPreset;
  QComboBox* cboStyle;
  TLengthField* CustomW;
  TLengthField* CustomH;
  QCheckBox* chkHole;
  TLengthField* CustomHole;
  QLabel* lblHeight;
  QLabel* lblBy;
  QLabel* lblHoleUnit;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // What the dialog started from.
  TPadSettings Shown;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void PresetChosen(int index);
  void StyleChosen();
  void HoleClicked();
  void OKBtnClick();
};

// Edit > Properties > Pad...
int ShowPadDialog();
// Options > Default Settings > Pad..., behind the options password.
void EditDefaultPad();
// Every pad and symbol of the document (a library item's), no undo step.
int ShowPadDialogFor(TAfxDocument* document);

} // namespace tsx
