#pragma once
// "Line Properties": the pen of the selected shapes (colour, thickness, dash style, no outline)
// and the corners of selected rectangles; with nothing selected, the pen new shapes take; in
// default-settings mode, the default line kept in CONFIG.INI.
#include "platform/types.h"

#include <QDialog>

#include <cstdint>
#include <map>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tsx {

class TAfxBitBtn;
class TColourSwatch;
class TStyleSample;

class TStdLineStyleDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TStdLineStyleDlg(QWidget* parent = nullptr);

  QGroupBox* WidthGroup;
  QRadioButton *optThick1, *optThick0, *optThick2, *optThick3, *optThick4, *optThick6, *optThick8,
      *optThick10;
  TStyleSample *s1, *s13, *s14, *s15, *s16, *s21, *s22;
  QGroupBox* StyleGroup;
  QRadioButton *optStyleSolid, *optStyleDash, *optStyleDashDot, *optStyleDot;
  TStyleSample *s17, *s18, *s19, *s20;
  QGroupBox* ColourGroup;
  TColourSwatch* SelectedColour;
  QCheckBox* ChkNone;
  QCheckBox* optRound;
  QLabel* lblRound;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

  // Working state.
  int16_t Width = 0;
  uint8_t Style = 6;
  bool ColourChanged = false;
  bool StyleChanged = false;
  bool WidthChanged = false;

  void ChooseWidth(int16_t width);
  void ChooseStyle(uint8_t style);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FormShow();
  void OKBtnClick();
  // The style the radio buttons and None show; the working style when none is checked.
  uint8_t ShownStyle() const;

  QButtonGroup* widthButtons_;
  QButtonGroup* styleButtons_;
  std::map<int, QRadioButton*> widthRadio_;
  std::map<int, QRadioButton*> styleRadio_;
};

// Runs the dialog on the active view's selection (or the defaults); answers its modal result.
int ShowLineStyleDialog();
// Options Default Line: behind the options password, edits and saves the default line.
void EditDefaultLineStyle();

} // namespace tsx
