#pragma once
// One entry of the supplier database: its name, symbol ID, components and default component.
// The dialog edits a working copy the caller owns; components are added and edited through the
// component dialog, and only OK writes the fields back to the copy.
#include <QDialog>

#include <string>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace tsx {

class TAfxBitBtn;
class TAfxComboBox;
class TBoMDatabase;
class TBoMDatabaseItem;

// A database entry holds at most this many components.
constexpr size_t MaxEntryComponents = 50;

class TDlgBoMComponent : public QDialog
{
  Q_OBJECT

public:
  // db is the database the entry belongs to, for the uniqueness of the symbol ID.
  TDlgBoMComponent(TBoMDatabaseItem& entry, const TBoMDatabase& db, QWidget* parent = nullptr);

  QLabel* IntroLabel;
  QLineEdit* EditName;
  QLineEdit* SEdit;
  // Opens "Select Symbol ID"; its OK writes the chosen ID into SEdit.
  TAfxBitBtn* SBtn;
  QLabel* DefaultLabel;
  TAfxComboBox* cboDefault;
  QTreeWidget* CompList;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;
  TAfxBitBtn* BtnAdd;
  TAfxBitBtn* BtnEdit;
  TAfxBitBtn* BtnRemove;

  // True after a component was added, edited or removed, or while the name or the symbol ID
  // field differs from the entry's.
  bool Changed() const;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void FillLists();
  void KeepDefaultChoice();
  void SymbolIdClick();
  void OKBtnClick();
  void CancelBtnClick();
  void AddClick();
  void EditClick();
  void RemoveClick();
  // Asks whether the changes may go; true when nothing changed or the user said Yes.
  bool MayDiscard() const;

  TBoMDatabaseItem& entry_;
  const TBoMDatabase& db_;
  const std::string previousId_;
  bool changed_ = false;
};

} // namespace tsx
