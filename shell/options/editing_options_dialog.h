#pragma once
// "Options - Editing & Design": the drawn cursor and its snapping, the co-ordinate unit, the
// handle size and the selection highlights. OK applies them to every view and tool and writes
// them to CONFIG.INI; Cancel changes nothing.
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace tsx {

class TAfxBitBtn;

constexpr int32_t EditingOptionsHelpContext = 1508;

class TDlgOptionsEdit : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsEdit(QWidget* parent = nullptr);

  QGroupBox* CursorGroup;
  QComboBox* cboCursor; // rows are the cursor styles 0..5
  QCheckBox* optCursorSnap;
  QCheckBox* optWindowsCursor;
  QGroupBox* CoordinatesGroup;
  QComboBox* cboUnit; // rows are the units 0..1
  QGroupBox* EditingGroup;
  QCheckBox* optLargeHandles;
  QCheckBox* optSelectionBorder;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;
  TAfxBitBtn* DefaultBtn;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void DefaultClick();
  void OKClick();
};

// Takes the dialog's choices into the program: the handles redrawn at their new size, every
// tool's cursor and the co-ordinates bar's unit.
void ApplyEditingOptions(const TDlgOptionsEdit& dialog);
// Options > Customize > Editing & Design...: behind the options password.
void OptionsEditingCommand();

} // namespace tsx
