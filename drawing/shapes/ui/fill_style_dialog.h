#pragma once
// "Fill Properties": the fill colour and pattern of the selected shapes (lines are never filled)
// and the background of selected texts; with nothing selected, the fill new shapes and texts
// take; in default-settings mode, the default fill kept in CONFIG.INI.
#include "platform/types.h"

#include <QDialog>

#include <cstdint>
#include <map>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace tsx {

class TAfxBitBtn;
class TColourSwatch;
class TStyleSample;

// The dialog's own code for no fill; objects and settings store it as colour -1, style 0.
constexpr uint8_t FillDialogClear = 1;

class TStdFillStyleDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TStdFillStyleDlg(QWidget* parent = nullptr);

  QGroupBox* PatternGroup;
  QRadioButton *optStyleClear, *optStyleSolid, *optStyleDiag1, *optStyleCross, *optStyleDiagCross,
      *optStyleDiag2, *optStyleHorz, *optStyleVert;
  TStyleSample *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6, *Shape7;
  QGroupBox* ColourGroup;
  TColourSwatch* SelectedColour;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

  uint8_t Style = 0;
  bool ColourChanged = false;
  bool StyleChanged = false;

  void ChooseStyle(uint8_t style);
  // Colour -1 shows as a black swatch with Clear chosen.
  void ShowFill(TColor colour, uint8_t style);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FormShow();
  void OKBtnClick();

  QButtonGroup* buttons_;
  std::map<int, QRadioButton*> radios_;
};

int ShowFillStyleDialog();
// Options Default Fill: behind the options password, edits and saves the default fill.
void EditDefaultFillStyle();

} // namespace tsx
