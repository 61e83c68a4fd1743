#pragma once
// "Bill of Materials - Component Supplier Database": the entries of the program's current
// supplier database, added, edited, removed, scanned and exported. Edits change the current database at
// once; "&Close" saves it and rebuilds the open bills of materials, the close box asks before
// it puts the database back as it was when the dialog opened.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTreeWidget;

namespace tsx {

class TAfxBitBtn;
class TBoMDatabaseItem;

constexpr int32_t SupplierDatabaseHelpContext = 1520;
// Adding an entry is refused once the database holds this many.
constexpr size_t MaxDatabaseEntries = 1000;

// The order of the dialog's list; remembered for the program's run, by name at start.
enum class TDatabaseSortOrder { ByName, BySymbolId };
TDatabaseSortOrder& DatabaseSortOrder();

class TDlgBoMDB : public QDialog
{
  Q_OBJECT

public:
  // refresh rebuilds every open bill of materials; it runs after a save. scan adds the library's
  // new symbols to the current database and answers how many; without one Scan... is disabled.
  explicit TDlgBoMDB(std::function<void()> refresh, std::function<int()> scan = nullptr,
                     QWidget* parent = nullptr);
  ~TDlgBoMDB() override;

  QLabel* IntroLabel;
  QTreeWidget* List;
  QGroupBox* SortGroup;
  QRadioButton* optName;
  QRadioButton* optSymbolId;
  TAfxBitBtn* BtnAdd;
  TAfxBitBtn* BtnEdit;
  TAfxBitBtn* BtnRemove;
  QLabel* ScanNote;
  TAfxBitBtn* BtnScan;
  QLabel* ExportNote;
  TAfxBitBtn* BtnExport;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

  bool Changed() const { return changed_; }
  // Selects the row of the entry whose symbol ID equals id without regard to case.
  void SelectDatabaseEntry(const std::string& id);

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void FillDatabaseList();
  void SetDatabaseSortOrder(TDatabaseSortOrder order);
  TBoMDatabaseItem* SelectedEntry() const;
  void AddClick();
  void EditClick();
  void RemoveClick();
  void CloseClick();
  void ScanClick();

  std::function<void()> refresh_;
  std::function<int()> scan_;
  bool changed_ = false;
  // The entries as the dialog found them, put back when the close box discards the edits.
  std::vector<std::unique_ptr<TBoMDatabaseItem>> original_;
};

// Shows the dialog modally and releases it afterwards.
void EditSupplierDatabase(QWidget* parent, const std::function<void()>& refresh,
                          const std::function<int()>& scan);

} // namespace tsx
