#pragma once
// "Browse Library": picks a listed library by category and either makes it the parts bin's
// current library (OK) or asks for its window (View).
#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace tsx {

class TAfxBitBtn;
class TAfxLibrary;

class TAfxLibraryBrowse : public QDialog
{
  Q_OBJECT

public:
  explicit TAfxLibraryBrowse(QWidget* parent = nullptr);

  QComboBox* cboTopics;
  QListWidget* LibraryListBox;
  QGroupBox* DescGroup;
  QLabel* lblDesc;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;
  TAfxBitBtn* BtnEdit;

  // Set when the dialog closed through View, with the library to show.
  bool ViewChosen = false;
  TAfxLibrary* ViewLibrary = nullptr;

  void cboTopicsChange(int index);
  void OKBtnClick();
  void BtnEditClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FillList();
  void ShowDescription();
  // The library of the selected row; reports and answers nil when a header or nothing is.
  TAfxLibrary* ChosenLibrary();
  int16_t Category;
};

// The category the dialog shows first: the one chosen when it last closed with OK.
int16_t& BrowseRememberedCategory();

// Library > Browse...: runs the dialog and, after View, opens the chosen library's window.
void BrowseLibrariesCommand();

} // namespace tsx
