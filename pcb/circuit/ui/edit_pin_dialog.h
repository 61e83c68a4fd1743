#pragma once
// "Edit Pin": a pin's role (circuit diagram with its connection type, PCB layout, symbol origin,
// system-block connection) and its number 1 to 99. Used for a pin being placed and for the
// selected pin, which OK changes under one undo step.
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/number_spin_button.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tsx {

class TPinObj;

constexpr int32_t EditPinHelpContext = 1607;

// The spin buttons' rule for pin numbers: 1..99.
int16_t SteppedPinNumber(const QString& text, int delta);

class TEditPinForm : public QDialog
{
  Q_OBJECT

public:
  explicit TEditPinForm(QWidget* parent = nullptr);

  QRadioButton* optS;
  QRadioButton* optPCB;
  QRadioButton* optOrigin;
  QRadioButton* optSystem;
  QGroupBox* SGroup;
  QLabel* STypeLabel;
  QComboBox* cboS;
  QLabel* SNumberLabel;
  QLineEdit* SEdit;
  TNumberSpinButton* SSpin;
  QLabel* SRangeLabel;
  QGroupBox* PCBGroup;
  QLabel* IDLabel;
  QLineEdit* IDEdit;
  TNumberSpinButton* CustomIDSpin;
  QLabel* IDRangeLabel;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // Fills the form from a pin's kind and number; for a new pin both edits show the number.
  void FillFromPin(uint8_t kind, int16_t number);
  void FillForNewPin(uint8_t kind, int16_t number);
  // The pin OK changes (under an undo step); nil for a pin being placed.
  TPinObj* EditedPin = nullptr;
  // What OK accepted.
  uint8_t Kind = 0;
  int16_t Number = 0;

private:
  bool filling_ = false;
  void Fill(uint8_t kind, const QString& sNumber, const QString& idNumber);
  void UpdateEnabled();
  void optSClick();
  void optPCBClick();
  void OKBtnClick();
};

// Installs the dialog behind EditNewPin and ShowPinDialog (start-up).
void InstallPinDialogs();

} // namespace tsx
