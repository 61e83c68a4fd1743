#pragma once
// "Add to Library" / "Copy Library Item": where a circuit or a copy of an item goes, the parts
// bin's current library or a chosen one, at the end or before a chosen item.
#include "library/manager/library_views.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tsx {

class TAfxBitBtn;
class TAfxLibrary;
class TAfxLibraryItem;

class TAfxLibraryAddFile : public QDialog
{
  Q_OBJECT

public:
  // `preselected` is the library whose window asked (the parts bin is then not preferred), or
  // nil from the main window.
  TAfxLibraryAddFile(bool copyMode, TAfxLibrary* preselected, QWidget* parent = nullptr);

  QLabel* l3;
  QGroupBox* LibraryGroup;
  QRadioButton* optPartsBin;
  QLabel* lBin;
  QRadioButton* optLib;
  QComboBox* LibList;
  QGroupBox* LocationGroup;
  QLabel* l2;
  QRadioButton* optAtEnd;
  QRadioButton* optInsert;
  QComboBox* cboInsert;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // The choices as the controls give them.
  TAddToLibraryChoice Choice() const;
  // The library the insert list shows: the current one for the parts bin, else LibList's.
  TAfxLibrary* TargetLibrary() const;

  void LibListClick();
  void OKBtnClick();
  void FillInsertBeforeList();
  void UpdateAddTargetLook();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // A selection resting on a header row moves to the row below it.
  void SkipHeaderRow();
  bool CopyMode;
  bool PartsBinPreferred;
  TAfxLibrary* Preselected;
  bool TargetHasItems = false;
  // False when LibList holds only "(None Available)".
  bool HasLibraries = false;
};

// Runs the dialog for the request (placed over the asking library's window, else over the main
// window); false after Cancel.
bool RunAddToLibraryDialog(const TAddToLibraryRequest& request, TAddToLibraryChoice& choice,
                           QWidget* libraryWindow);

} // namespace tsx
