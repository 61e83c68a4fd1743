#pragma once
// "Advanced Import Properties": the supply connections a PCB symbol gets (positive, negative and
// ground pins, the supply type, the auto-wiring) and how many gates share one package.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tsx {

class TAfxBitBtn;
class TNumberSpinButton;
struct TImportAliasSlot;

// The range of a supply pin.
constexpr int AdvPowerPinMin = 1, AdvPowerPinMax = 99;
// Where the form opens from the top-left of the symbol dialog, at 96 dots per inch.
constexpr int AdvFormOffsetX = 220, AdvFormOffsetY = 140;

class TDlgCCEditComponentAdv : public QDialog
{
  Q_OBJECT

public:
  // `maxGates`: the gates the kind allows in one package; `anchor`: the symbol dialog.
  TDlgCCEditComponentAdv(int maxGates, QWidget* anchor = nullptr, QWidget* parent = nullptr);

  QGroupBox* ConnectionsGroup;
  QLabel* lblConnections;
  QCheckBox* chkPower;
  QLineEdit* PowerEdit;
  TNumberSpinButton* PowerSpin;
  QCheckBox* chkNegative;
  QLineEdit* NegEdit;
  TNumberSpinButton* NegSpin;
  QCheckBox* chkGround;
  QLineEdit* GroundEdit;
  TNumberSpinButton* GroundSpin;
  QLabel* lblCT;
  QComboBox* cboCT;
  QLabel* lblAW;
  QComboBox* cboAW;
  QGroupBox* GatesGroup;
  QLabel* lblGates;
  QCheckBox* chkGate;
  QLineEdit* GateEdit;
  TNumberSpinButton* GateSpin;
  TAfxBitBtn* OKBtn;

  // The slot's supply and gates into the controls.
  void LoadFrom(const TImportAliasSlot& slot);
  // What the controls say: a pin whose box is unchecked is 0 (none); the gate count is 0 while
  // multiple gates are off, else the edit's number within 1..8.
  int PositivePin() const;
  int NegativePin() const;
  int ZeroPin() const;
  int SupplyType() const;
  int AutoWire() const;
  int GateCount() const;
  void UpdateControls();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void BoxClicked(QCheckBox* box, QLineEdit* edit);
  void OKBtnClick();
  QWidget* anchor_;
  int maxGates_;
  bool loading_ = false;
};

} // namespace tsx
