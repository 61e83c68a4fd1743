#pragma once
// The dialog before a conversion: it tells the user the circuit has been analysed, offers the
// custom settings form of its mode, and starts the conversion with OK. In the foreign-circuit mode
// it imports a Crocodile Clips circuit; otherwise it makes a PCB from a circuit diagram.
#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;

namespace tsx {

class TAfxBitBtn;
class TCustomCCDlg;
class TDlgSchCustom;

constexpr int32_t CrocodileClipsHelpContext = 1113;

// Whether the import has at least one component to import; it tells the user when not. Until the
// import installs its check every selection is accepted. Returns the previous check.
using TComponentsSelectedCheck = std::function<bool()>;
TComponentsSelectedCheck SetComponentsSelectedCheck(TComponentsSelectedCheck check);
// The installed check's answer; true while none is installed.
bool CrocClipComponentsSelected();

class TBasicCCDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TBasicCCDlg(QWidget* parent = nullptr);

  // True for the Crocodile Clips import, false for Make PCB; the texts follow at the showing.
  bool CrocClipMode = false;
  // The circuit being imported (Crocodile Clips mode); shown without its folder.
  std::string FileName;

  TAfxBitBtn* BtnCustom;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* OKBtn;
  QLabel* Label3;
  QLabel* LblFileName;
  QLabel* l1;
  QLabel* l2;
  QLabel* l3;
  QLabel* l4;
  QLabel* l5;
  // The custom form of Make PCB mode: made at the first showing in that mode, released with this
  // dialog.
  TDlgSchCustom* SchCustom = nullptr;
  // The custom form of Crocodile Clips mode, likewise.
  TCustomCCDlg* CCCustom = nullptr;

  // Sets the caption and texts of the mode.
  void ShowModeTexts();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void OKBtnClick();
  void BtnCustomClick();
};

// What the Make PCB dialog runner does: the dialog in Make PCB mode, modally, on the working
// options already filled; true when it closed with OK.
bool ShowMakePcbConversionDialog();
// What the Crocodile Clips dialog runner does: the dialog in Crocodile Clips mode on the circuit
// being imported and the working options already filled; true when it closed with OK.
bool ShowCrocClipConversionDialog();

} // namespace tsx
