#pragma once
// "Select Component": the components of one supplier database entry, the symbol's stored choice
// selected and the entry's default in bold. Close (or a double click) takes the selected row as
// the symbol's choice: an empty key for the default, else the component's key.
#include "framework/controls/afx_bit_btn.h"

#include <QDialog>

#include <string>

class QTreeWidget;

namespace tsx {

class TBoMDatabaseItem;

class TGroupComponentDlg : public QDialog
{
  Q_OBJECT

public:
  // entry nil (no database entry for the ID): the list is empty and disabled.
  TGroupComponentDlg(const TBoMDatabaseItem* entry, std::string key, QWidget* parent = nullptr);

  QTreeWidget* ComponentList;
  TAfxBitBtn* CloseBtn;
  TAfxBitBtn* HelpBtn;
  // The stored choice, as given and, after Close, as chosen.
  std::string Key;

private:
  const TBoMDatabaseItem* entry_;
  void TakeSelection();
};

// Puts the dialog behind the symbol properties' Pick..., over the current supplier database.
void InstallSupplierComponentPicker();

} // namespace tsx
