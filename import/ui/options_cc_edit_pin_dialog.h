#pragma once
// "Edit Pin Mapping": the PCB pin one circuit pin goes to (0 for none) and whether it is a
// power or ground connection, whose net is routed first.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tsx {

class TAfxBitBtn;
class TNumberSpinButton;

constexpr int MappedPinMax = 99; // 0 = not connected

class TDlgOptionsCCEditPin : public QDialog
{
  Q_OBJECT

public:
  TDlgOptionsCCEditPin(int pcbPin, bool priority, QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* lblID;
  QLineEdit* IDEdit;
  TNumberSpinButton* CustomIDSpin;
  QLabel* Label2;
  QCheckBox* optPriority;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;
  // What OK accepted.
  int PcbPin = 0;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void OKBtnClick();
};

} // namespace tsx
