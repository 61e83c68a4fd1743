#pragma once
// The grid and snap dialog: the grid unit (inch or centimetre) and its sub-divisions, whether
// the grid shows, is drawn in front and is snapped to, and object snapping; for the active view,
// or in default-settings mode for the grid defaults that new views start with.
#include <QDialog>

#include <cstdint>
#include <iterator>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tsx {

class TAfxBitBtn;
class TAfxEdit;
class TDocumentView;
class TNumberSpinButton;

constexpr int32_t GridDialogHelpContext = 1414;
constexpr int32_t DefaultGridDialogHelpContext = 1518;

// Presets of the sub-divisions, in the order of their buttons.
constexpr int16_t PresetDivisions[] = {20, 10, 5, 4, 2, 1};
constexpr int PresetCount = int(std::size(PresetDivisions));

// Set while the dialog edits the grid defaults rather than the active view.
extern bool EditingGridDefaults;

class TEditGridDlg : public QDialog
{
  Q_OBJECT

public:
  // view: the view the dialog edits outside default-settings mode; may be nil in that mode.
  explicit TEditGridDlg(TDocumentView* view, QWidget* parent = nullptr);

  QLabel* UnitsLabel;
  QComboBox* cboUnits; // 0 inches, 1 millimetres
  QGroupBox* SpacingGroup;
  QRadioButton* optDefault[PresetCount];
  QRadioButton* optCustom;
  TAfxEdit* DivisionsEdit;
  TNumberSpinButton* DivisionsSpin;
  QLabel* lblDivisions;
  QGroupBox* OptionsGroup;
  QCheckBox* optSnap;
  QCheckBox* optView;
  QCheckBox* chkForeground;
  QCheckBox* chkObjectSnap;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TDocumentView* view_;
  void FormShow();
  void SetPresetCaptions();
  // Checks the first preset with that count, or Custom.
  void CheckPresetFor(int divisions);
  void PresetChecked(int index);
  void CustomChecked();
  // The checked preset's count or the edit's number.
  int ChosenDivisions() const;
  void OKClick();
  void ApplyToView();
};

// Writes the six grid keys of the defaults to CONFIG.INI when it passes the write test.
void SaveGridDefaults();
// View > Grid/Snap...: the dialog for the active view, or, in default-settings mode, for the
// working copy of the defaults. Answers the dialog's result; cancel without a view to edit.
int ShowGridDialog();
// Options > Default Settings > Grid/Snap...: behind the options password; OK makes the edited
// defaults the stored ones and writes them.
void EditDefaultGrid();

} // namespace tsx
