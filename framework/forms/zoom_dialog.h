#pragma once
// The zoom dialog: one of five fixed scales or any percentage from 25 to 400 for the active
// view. Made on first use and kept for later uses.
#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace tsx {

class TAfxBitBtn;
class TAfxEdit;
class TSpinButton;

constexpr int32_t ZoomDialogHelpContext = 1305;

// The percentage the dialog holds.
extern int16_t DialogZoom;

class TAfxZoomDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TAfxZoomDlg(QWidget* parent = nullptr);

  QGroupBox* ScaleGroup;
  QRadioButton* Zoom200;
  QRadioButton* Zoom150;
  QRadioButton* Zoom100;
  QRadioButton* Zoom75;
  QRadioButton* Zoom33;
  QLabel* PercentLabel;
  TAfxEdit* PercentEdit;
  TSpinButton* PercentSpinButton;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // Clamps to 25..400, checks the button of that scale (none for other values), shows the value
  // with "%" and keeps it in DialogZoom.
  void SetZoomDialogPercent(int percent);
  // DialogZoom from the edit: a trailing "%" is dropped, an empty edit counts as 25 and text
  // that is no number as 0; not clamped.
  void ReadZoomDialogPercent();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// View > Zoom > Custom...: runs the dialog for the active view and zooms it on OK when the
// percentage differs from its zoom. Nothing without an active view.
void ShowZoomDialog();
// The dialog of the last ShowZoomDialog, nil before the first.
TAfxZoomDlg* ZoomDialogForm();

} // namespace tsx
