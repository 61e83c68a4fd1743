#pragma once
// One component of a supplier database entry: supplier, stock code, unit cost and notes. The
// dialog edits a working copy the caller owns; only OK writes to it.
#include "bom/output/bom_options.h" // the cost range, in hundredths

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace tsx {

class TAfxBitBtn;
class TBoMDatabaseComponent;

constexpr int32_t SupplierEntryHelpContext = 1525;

class TDlgBoMItem : public QDialog
{
  Q_OBJECT

public:
  TDlgBoMItem(TBoMDatabaseComponent& component, QWidget* parent = nullptr);

  QLabel* IntroLabel;
  QLineEdit* SupplierEdit;
  QLineEdit* StockCodeEdit;
  QDoubleSpinBox* EditPrice;
  QLineEdit* NotesEdit;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // True when a field no longer holds what the component held.
  bool FieldsEdited() const;

protected:
  void showEvent(QShowEvent* event) override;
  // The close box asks before it throws edits away.
  void closeEvent(QCloseEvent* event) override;

private:
  void OKBtnClick();

  TBoMDatabaseComponent& component_;
};

} // namespace tsx
