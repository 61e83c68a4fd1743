/*
 * Lists the libraries of one category and acts on the selected one. Each showing refills the
 * categories and the list from the remembered category and selects the parts bin's current library
 * if it is listed. OK changes the parts bin while the dialog is still open. View merely records
 * the library; BrowseLibrariesCommand opens its window once RunLibraryDialog has freed the form.
 */
#include "library/dialogs/ui/library_browse_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "library/dialogs/ui/library_categories.h"
#include "library/dialogs/ui/library_dialog_controls.h"
#include "library/dialogs/ui/library_list_rows.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace tsx {

namespace {
constexpr int BrowseHelpContext = 1603;
constexpr const char* NoLibrarySelected =
    "No library selected. You need to choose one of the libraries first.";
// Text rows sit one pixel below the row's top.
constexpr int BrowseRowTextTop = 1;
} // namespace

// The static lasts for the program's run and is handed out by reference, so OKBtnClick writes
// through the same function that showEvent reads from.
int16_t& BrowseRememberedCategory()
{
  static int16_t category = AllCategories;
  return category;
}

TAfxLibraryBrowse::TAfxLibraryBrowse(QWidget* parent)
    : QDialog(parent), Category(BrowseRememberedCategory())
{
  ManageDialogShowing(*this, true);
  setObjectName("AfxLibraryBrowse");
  setWindowTitle("Browse Library");
  setFixedSize(400, 312);
  SetHelpContext(this, BrowseHelpContext);
  QLabel* topics = MakeDialogLabel(this, nullptr, "&Categories:", {8, 8, 290, 16});
  cboTopics = new QComboBox(this);
  cboTopics->setObjectName("cboTopics");
  cboTopics->setGeometry(8, 26, 290, 22);
  topics->setBuddy(cboTopics);
  QLabel* available = MakeDialogLabel(this, nullptr, "&Available Libraries:", {8, 56, 290, 16});
  LibraryListBox = new QListWidget(this);
  LibraryListBox->setObjectName("LibraryListBox");
  LibraryListBox->setGeometry(8, 74, 290, 150);
  LibraryListBox->setItemDelegate(new TLibraryRowDelegate(LibraryListBox, BrowseRowTextTop));
  LibraryListBox->setUniformItemSizes(true);
  available->setBuddy(LibraryListBox);
  DescGroup = new QGroupBox("Description", this);
  DescGroup->setGeometry(8, 232, 384, 72);
  lblDesc = MakeDialogLabel(DescGroup, "lblDesc", {}, {10, 18, 364, 46});
  lblDesc->setWordWrap(true);
  lblDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {312, 26, 80, 25});
  // OK and View close the dialog themselves once a library is chosen.
  OKBtn->SetModalResult(mrNone);
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {312, 56, 80, 25});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {312, 86, 80, 25});
  BtnEdit = MakeStyleButton(this, "BtnEdit", bkCustom, "&View", {312, 126, 80, 25});
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });
  connect(BtnEdit, &TAfxBitBtn::OnClick, this, [this] { BtnEditClick(); });
  connect(LibraryListBox, &QListWidget::currentRowChanged, this, [this] { ShowDescription(); });
  // A double click takes the same path as OK, so on a header row it reports that no library is
  // selected and the dialog stays open.
  connect(LibraryListBox, &QListWidget::itemDoubleClicked, this, [this] { OKBtnClick(); });
}

void TAfxLibraryBrowse::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // A result left from an earlier showing would make the command open that library again, so both
  // fields are reset first.
  ViewChosen = false;
  ViewLibrary = nullptr;
  Category = BrowseRememberedCategory();
  {
    const QSignalBlocker quiet(cboTopics);
    cboTopics->clear();
    cboTopics->addItem("(All Categories)");
    for (int16_t c = 0; c < LibraryCategoryCount; ++c)
      cboTopics->addItem(CategoryName(c));
    // Entry 0 stands for all categories, so the index is the category plus one: category 2 is
    // entry 3. This and the reverse step in cboTopicsChange need AllCategories to be -1.
    cboTopics->setCurrentIndex(Category + 1);
  }
  // showEvent can run more than once for one form, and a unique connection keeps the slot from
  // being called twice. Qt supports this for a member function pointer but not for a lambda.
  connect(cboTopics, &QComboBox::activated, this, &TAfxLibraryBrowse::cboTopicsChange,
          Qt::UniqueConnection);
  FillList();
  const TAfxLibrary* current = LibraryState().CurrentLibrary;
  // When the remembered category doesn't include the current library, no row matches and the
  // selection stays empty.
  for (int row = 0; current && row < LibraryListBox->count(); ++row)
    if (RowLibrary(*LibraryListBox, row) == current) LibraryListBox->setCurrentRow(row);
  // FillList blocks the list's signals, and if no row is then selected no signal follows, so the
  // description is brought up to date here.
  ShowDescription();
}

void TAfxLibraryBrowse::FillList()
{
  // Without the blocker, currentRowChanged would call ShowDescription while the rows are being
  // replaced.
  const QSignalBlocker quiet(LibraryListBox);
  FillLibraryRows(*LibraryListBox, BrowseLibraryRows(Category));
  // Leaves nothing selected, so OK and View need a pick after the category changes.
  LibraryListBox->setCurrentRow(-1);
}

// Handles three cases: a library shows its description, a header shows a hint, and no selection
// (row -1) clears the text.
void TAfxLibraryBrowse::ShowDescription()
{
  const int row = LibraryListBox->currentRow();
  if (const TAfxLibrary* library = RowLibrary(*LibraryListBox, row))
    lblDesc->setText(StringToQString(library->Description));
  else if (IsHeaderRow(*LibraryListBox, row))
    lblDesc->setText("Choose one of the libraries.");
  else
    lblDesc->clear();
}

void TAfxLibraryBrowse::cboTopicsChange(int index)
{
  // The refill below is silent, so the old library's description has to be cleared by hand.
  lblDesc->clear();
  // Entry 0 gives -1 and entry 3 gives category 2. Just the form's own copy changes here; Cancel
  // leaves the remembered category as it was.
  Category = int16_t(index - 1);
  FillList();
  if (Category != AllCategories && LibraryListBox->count() == 0)
    ShowMessageBox("No libraries currently available for this category", mkError, mbCancel);
}

TAfxLibrary* TAfxLibraryBrowse::ChosenLibrary()
{
  TAfxLibrary* library = RowLibrary(*LibraryListBox, LibraryListBox->currentRow());
  if (!library) ShowMessageBox(NoLibrarySelected, mkError, mbCancel);
  return library;
}

void TAfxLibraryBrowse::OKBtnClick()
{
  // Null means ChosenLibrary has already told the user, so the handler returns and the dialog
  // stays open for another try.
  TAfxLibrary* library = ChosenLibrary();
  if (!library) return;
  // Both parts bin changes run between the two FreezeTiles calls. A return added between them
  // would leave the tiles frozen.
  PartsBinViews().FreezeTiles(true);
  SelectPartsBinCategory(library->Category, true);
  SetCurrentLibrary(library, false);
  PartsBinViews().FreezeTiles(false);
  // This remembers the list's filter, not the library's own category. Picking a library of
  // category 3 under All Categories sets the parts bin to 3 but remembers AllCategories.
  BrowseRememberedCategory() = Category;
  done(mrOk);
}

// Leaves the parts bin and the remembered category alone. It still closes with mrOk, because
// RunLibraryDialog reads the form for no other result.
void TAfxLibraryBrowse::BtnEditClick()
{
  TAfxLibrary* library = ChosenLibrary();
  if (!library) return;
  ViewChosen = true;
  ViewLibrary = library;
  done(mrOk);
}

void BrowseLibrariesCommand()
{
  // There are three outcomes: an empty optional after Cancel, one holding null after OK, and one
  // holding the library after View. The first two both end at the null test below.
  const auto chosen = RunLibraryDialog(
      [] { return new TAfxLibraryBrowse; },
      [](const TAfxLibraryBrowse& form) { return form.ViewChosen ? form.ViewLibrary : nullptr; });
  TAfxLibrary* view = chosen ? *chosen : nullptr;
  if (!view) return;
  // The dialog's place on the main window is painted again before the library window shows.
  UpdateMainWindowNow();
  LibraryWindows().OpenWindow(*view);
}

} // namespace tsx
