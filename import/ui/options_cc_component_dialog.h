#pragma once
// "Edit Component - <kind>": one kind's alias in the options: its title, its PCB symbols (added,
// edited and removed here, at most twelve) and which of them is the default. Works on the
// record it is given (the options' scratch copy); the caller takes it back on OK.
#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace tsx {

class TAfxBitBtn;
class TImportComponentAliasData;

constexpr int32_t CrocClipComponentHelp = 1523;
// Where CompList shows a symbol's ID, at 96 dots per inch.
constexpr int CompListSymbolIdLeft = 160;

class TDlgOptionsCCComponent : public QDialog
{
  Q_OBJECT

public:
  TDlgOptionsCCComponent(TImportComponentAliasData& alias, QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* lblName;
  QLineEdit* EditName;
  QLabel* lblDefault;
  QComboBox* cboDefault;
  QTreeWidget* CompList;
  TAfxBitBtn* BtnAdd;
  TAfxBitBtn* BtnEdit;
  TAfxBitBtn* BtnRemove;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  // Set by adding, editing or removing a symbol; Cancel asks before it throws them away.
  bool Changed = false;

  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FillLists(int select);
  void BtnOKClick();
  void BtnAddClick();
  void BtnEditClick();
  void BtnRemoveClick();
  TImportComponentAliasData& alias_;
};

} // namespace tsx
