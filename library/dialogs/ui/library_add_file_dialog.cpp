/*
 * Builds the add or copy form and turns its controls into a TAddToLibraryChoice. The library radio
 * buttons and LibList decide the target, and FillInsertBeforeList rebuilds cboInsert from that
 * target, so it has to run after each change of target. TargetHasItems tells the other methods
 * whether cboInsert holds real items or just its placeholder. RunAddToLibraryDialog creates and
 * places the form, and Choice is read after OK, while the form still exists.
 */
#include "library/dialogs/ui/library_add_file_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "library/dialogs/ui/library_dialog_controls.h"
#include "library/dialogs/ui/library_list_rows.h"
#include "library/manager/library_manager.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace tsx {

namespace {

constexpr int AddHelpContext = 1604;
constexpr int CopyHelpContext = 1615;
// Under this role each cboInsert row keeps the address of its item as a quintptr. The placeholder
// row has no such data.
constexpr int ItemRole = Qt::UserRole;
// Text rows sit two pixels below the row's top.
constexpr int AddRowTextTop = 2;
constexpr const char* NoneAvailable = "(None Available)";

// Qt makes radio buttons with the same parent exclude each other. The parent passed here therefore
// decides which buttons form one choice: the library pair and the location pair sit in separate
// group boxes and stay independent.
QRadioButton* MakeRadio(QWidget* parent, const char* name, QRect place)
{
  auto* b = new QRadioButton(parent);
  b->setObjectName(name);
  b->setGeometry(place);
  return b;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, QRect place)
{
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setGeometry(place);
  return c;
}

// Captions of the two modes: add, copy.
struct TModeTexts
{
  const char* partsBin;
  const char* library;
  const char* top;
  const char* location;
};
constexpr TModeTexts AddTexts{
    "&Add to Parts Bin:", "Add to &Library:",
    "Choose how the currently selected circuit is to be added to the component library.",
    "Choose the required location of the added item."};
constexpr TModeTexts CopyTexts{
    "&Copy to Parts Bin:", "Copy to &Library:",
    "Choose how a copy of the selected item is to be placed in the component library.",
    "Choose the required location of the copied item."};

} // namespace

// Controls are created first, then the initial target is settled, then the insert list is filled
// from it, and the signals are connected last. Preselected may be null; it is compared with the
// listed rows and never dereferenced here.
TAfxLibraryAddFile::TAfxLibraryAddFile(bool copyMode, TAfxLibrary* preselected, QWidget* parent)
    : QDialog(parent), CopyMode(copyMode), PartsBinPreferred(preselected == nullptr),
      Preselected(preselected)
{
  ManageDialogShowing(*this, false);
  setObjectName("AfxLibraryAddFile");
  setWindowTitle(copyMode ? "Copy Library Item" : "Add to Library");
  setFixedSize(468, 281);
  const TModeTexts& texts = copyMode ? CopyTexts : AddTexts;
  SetHelpContext(this, copyMode ? CopyHelpContext : AddHelpContext);
  l3 = MakeDialogLabel(this, "l3", texts.top, {8, 8, 452, 30});
  l3->setWordWrap(true);

  LibraryGroup = new QGroupBox("Library", this);
  LibraryGroup->setGeometry(8, 42, 452, 114);
  MakeDialogLabel(LibraryGroup, nullptr, "Decide in which library the item should be placed.",
                  {12, 18, 430, 16});
  optPartsBin = MakeRadio(LibraryGroup, "optPartsBin", {12, 40, 150, 18});
  optPartsBin->setText(texts.partsBin);
  lBin = MakeDialogLabel(LibraryGroup, "lBin", {}, {166, 41, 276, 16});
  optLib = MakeRadio(LibraryGroup, "optLib", {12, 62, 150, 18});
  optLib->setText(texts.library);
  LibList = MakeCombo(LibraryGroup, "LibList", {30, 84, 412, 22});
  // A view does not take ownership of its delegate, so LibList is made the delegate's parent and
  // frees it.
  LibList->setItemDelegate(new TLibraryRowDelegate(LibList, AddRowTextTop));

  LocationGroup = new QGroupBox("Location", this);
  LocationGroup->setGeometry(8, 162, 452, 80);
  l2 = MakeDialogLabel(LocationGroup, "l2", texts.location, {12, 18, 430, 16});
  optAtEnd = MakeRadio(LocationGroup, "optAtEnd", {12, 38, 200, 18});
  optAtEnd->setText("&Place at End of Library");
  optInsert = MakeRadio(LocationGroup, "optInsert", {12, 58, 110, 18});
  optInsert->setText("&Insert Before:");
  cboInsert = MakeCombo(LocationGroup, "cboInsert", {126, 56, 316, 22});

  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {212, 250, 80, 25});
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {296, 250, 80, 25});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {380, 250, 80, 25});

  const TAfxLibrary* current = LibraryState().CurrentLibrary;
  lBin->setText(current ? StringToQString(current->Title) : QString());
  // Without a current library the parts bin can't be a target. It starts checked when there is a
  // current library and no preselected one; in the other cases optLib starts checked.
  optPartsBin->setEnabled(current != nullptr);
  (optPartsBin->isEnabled() && PartsBinPreferred ? optPartsBin : optLib)->setChecked(true);
  optAtEnd->setChecked(true);

  const std::vector<TLibraryListRow> rows = AddTargetLibraryRows();
  FillLibraryRows(*LibList, rows);
  // front() needs at least one row, so AddTargetLibraryRows must not answer an empty list. A first
  // row that is neither a library nor a header is the placeholder, and the list then stays
  // disabled.
  HasLibraries = rows.front().library || rows.front().header;
  LibList->setEnabled(HasLibraries);
  LibList->setCurrentIndex(-1);
  // The selection was cleared to -1 above so that a failed search can be told from a match on row
  // 0.
  for (int row = 0; Preselected && row < LibList->count(); ++row)
    if (RowLibrary(*LibList, row) == Preselected) LibList->setCurrentIndex(row);
  // With no match, row 1 is taken, since row 0 may be a header. A list of one row keeps index -1
  // and so gives no library.
  if (LibList->currentIndex() < 0 && LibList->count() > 1) LibList->setCurrentIndex(1);
  if (optPartsBin->isChecked()) LibList->setEnabled(false);
  // This reads the radio buttons and LibList's selection through TargetLibrary, so both must be
  // settled by now.
  FillInsertBeforeList();
  UpdateAddTargetLook();

  // activated and clicked report user actions, not setCurrentIndex or setChecked. The handlers can
  // therefore move the selection or check a button without calling themselves again.
  connect(LibList, &QComboBox::activated, this, [this] { LibListClick(); });
  connect(optPartsBin, &QRadioButton::clicked, this, [this] {
    LibList->setEnabled(false);
    FillInsertBeforeList();
    UpdateAddTargetLook();
  });
  connect(optLib, &QRadioButton::clicked, this, [this] {
    // Choosing the parts bin disables LibList but keeps its row, so coming back restores the
    // earlier library. HasLibraries keeps a list with nothing but the placeholder disabled.
    LibList->setEnabled(HasLibraries);
    LibList->setFocus();
    FillInsertBeforeList();
    UpdateAddTargetLook();
  });
  connect(optAtEnd, &QRadioButton::clicked, this, [this] { cboInsert->setEnabled(false); });
  connect(optInsert, &QRadioButton::clicked, this, [this] {
    if (!TargetHasItems) return;
    cboInsert->setEnabled(true);
    cboInsert->setFocus();
  });
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });
}

void TAfxLibraryAddFile::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  (optPartsBin->isChecked() ? optPartsBin : optLib)->setFocus();
}

// The result is null when the parts bin has no current library or when LibList's row carries none,
// such as a header. Callers must test it.
TAfxLibrary* TAfxLibraryAddFile::TargetLibrary() const
{
  if (optPartsBin->isChecked()) return LibraryState().CurrentLibrary;
  return RowLibrary(*LibList, LibList->currentIndex());
}

void TAfxLibraryAddFile::SkipHeaderRow()
{
  // Moves one row at most: with a header at row 0, picking it selects row 1. A header in the last
  // row stays selected, because there is no row below it.
  const int row = LibList->currentIndex();
  if (IsHeaderRow(*LibList, row) && row + 1 < LibList->count()) LibList->setCurrentIndex(row + 1);
}

void TAfxLibraryAddFile::LibListClick()
{
  SkipHeaderRow();
  FillInsertBeforeList();
}

// Settles a header row before Choice reads the selection. It doesn't build the result itself;
// RunLibraryDialog takes that from the form after exec returns.
void TAfxLibraryAddFile::OKBtnClick()
{
  SkipHeaderRow();
}

void TAfxLibraryAddFile::FillInsertBeforeList()
{
  cboInsert->clear();
  if (const TAfxLibrary* library = TargetLibrary())
    for (const auto& item : library->Items) {
      cboInsert->addItem(StringToQString(item->Name + " " + item->Description));
      // The address is borrowed, as the library keeps owning the item. It is valid for as long as
      // the item stays in the library.
      cboInsert->setItemData(cboInsert->count() - 1, quintptr(item.get()), ItemRole);
    }
  // Counted before the placeholder is added; afterwards an empty library would count as one item.
  TargetHasItems = cboInsert->count() > 0;
  if (TargetHasItems) {
    optInsert->setEnabled(true);
    // When the target changes while Insert Before is checked, the combo stays usable for the new
    // library's items.
    cboInsert->setEnabled(optInsert->isChecked());
  } else {
    optInsert->setEnabled(false);
    // An empty target leaves the end as the one possible place, so a checked Insert Before is
    // given up here. A later target with items enables the button again but doesn't check it.
    optAtEnd->setChecked(true);
    cboInsert->addItem(NoneAvailable);
    cboInsert->setEnabled(false);
  }
  cboInsert->setCurrentIndex(0);
}

void TAfxLibraryAddFile::UpdateAddTargetLook()
{
  lBin->setEnabled(optPartsBin->isEnabled() && optPartsBin->isChecked());
  // The combo greys its own text while disabled.
}

// library is LibList's row even when toPartsBin is set, so toPartsBin has to be looked at first.
// insertBefore is filled in just for Insert Before with real items.
TAddToLibraryChoice TAfxLibraryAddFile::Choice() const
{
  TAddToLibraryChoice choice;
  choice.toPartsBin = optPartsBin->isChecked();
  choice.library = RowLibrary(*LibList, LibList->currentIndex());
  if (optInsert->isChecked() && TargetHasItems)
    choice.insertBefore =
        reinterpret_cast<TAfxLibraryItem*>(cboInsert->currentData(ItemRole).value<quintptr>());
  return choice;
}

bool RunAddToLibraryDialog(const TAddToLibraryRequest& request, TAddToLibraryChoice& choice,
                           QWidget* libraryWindow)
{
  const auto chosen = RunLibraryDialog(
      [&] {
        auto* form = new TAfxLibraryAddFile(request.copyMode, request.target);
        // Placed over the asking library's window, else over the main window.
        if (libraryWindow)
          CentreOverControl(form, libraryWindow);
        else
          CentreOverMainForm(form);
        return form;
      },
      [](const TAfxLibraryAddFile& form) { return form.Choice(); });
  // After Cancel the caller's choice keeps its old values.
  if (chosen) choice = *chosen;
  return chosen.has_value();
}

} // namespace tsx
