#pragma once
// "Print Options": the layers to print, how to draw them and the scale. Its settings stay in the
// dialog until the print dialog's OK reads them.
#include "bom/print/print_setup.h"
#include "bom/print/print_styles.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;

namespace tsx {

class TAfxBitBtn;
class TPrintLayerList;

class TPCBPrintOptionsDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TPCBPrintOptionsDlg(QWidget* parent = nullptr);

  QLabel* LayersLabel;
  TPrintLayerList* LayerList;
  QGroupBox* SettingsGroup;
  QLabel* SettingsText;
  QCheckBox* optCentre;
  QCheckBox* optHoles;
  QCheckBox* optBlack;
  QCheckBox* optPads;
  QCheckBox* optInvert;
  QCheckBox* optPadsOnly;
  QCheckBox* optSoften;
  QCheckBox* optNets;
  QGroupBox* ScaleGroup;
  QLabel* ScaleGroupText;
  QSlider* ScaleSlider;
  QLabel* SmallerLabel;
  QLabel* LargerLabel;
  QLabel* ScaleLabel;
  QLabel* ScaleNote;
  TAfxBitBtn* OKBtn;

  // A style's layers and drawing options.
  void SetStyleOptions(const TPrintStyleOptions& options);
  // The slider's position, as if the user had moved it there.
  void SetScaleIndex(int index);
  // Centre as remembered; at a scale other than 1:1 it stays checked.
  void SetCentre(bool centre);
  // "C&entre" is enabled only at 1:1; whenever it is disabled it is checked.
  void UpdateCentreOption();
  // The dialog's part of the print dialog's choice (all but the style).
  void FillChoice(TPrintDialogChoice& choice) const;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void FormShow();
  void ScaleSliderChange(int position);

  bool shownBefore_ = false;
};

} // namespace tsx
