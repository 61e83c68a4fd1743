/*
 * Lets the user choose which libraries are available, whether the library is locked and how its
 * items are displayed. Edits stay in the controls and in each library's ShownEdited until OK, when
 * OKBtnClick puts them into effect and saves them if the configuration can be written. Modified
 * records that something was changed, and done() uses it to ask before the edits are dropped.
 * OptionsLibraryCommand is the way in and checks the options password before it builds the dialog.
 */
#include "library/ui/options_library_dialog.h"

#include "framework/app/afx_hook.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/forms/password_dialogs.h"
#include "library/manager/library_manager.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tsx {

namespace {

constexpr int LibraryRole = Qt::UserRole + 1;

QLabel* MakeLabel(QWidget* parent, const char* text, QRect place)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setGeometry(place);
  label->setWordWrap(true);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect place)
{
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

// A header row has no data under LibraryRole and so yields nil, which is how the callers tell
// headers from library rows.
TAfxLibrary* LibraryOf(const QListWidgetItem* row)
{
  return row ? static_cast<TAfxLibrary*>(row->data(LibraryRole).value<void*>()) : nullptr;
}

// Freezes the parts bin's tiles while the options are applied.
struct TTilesFrozen
{
  TTilesFrozen() { PartsBinViews().FreezeTiles(true); }
  // As a destructor this runs on each way out of the scope, so an exception while applying cannot
  // leave the tiles frozen.
  ~TTilesFrozen() { PartsBinViews().FreezeTiles(false); }
};

} // namespace

TDlgOptionsLib::TDlgOptionsLib(QWidget* parent) : QDialog(parent)
{
  ManageDialogShowing(*this);
  setObjectName("DlgOptionsLib");
  setWindowTitle("Options - Library");
  setFixedSize(448, 401);
  SetHelpContext(this, LibraryOptionsHelp);
  MakeLabel(this, "Choose how Tessarix's component library is both displayed and accessed.",
            {8, 8, 344, 30});

  auto* libraries = new QGroupBox("Libraries", this);
  libraries->setGeometry(8, 44, 344, 230);
  MakeLabel(libraries, "Specify which libraries are made available to users.", {10, 18, 324, 16});
  auto* listLabel = MakeLabel(libraries, "&Available Libraries:", {10, 38, 324, 16});
  LibraryList = new QListWidget(libraries);
  LibraryList->setObjectName("LibraryList");
  LibraryList->setGeometry(10, 56, 324, 164);
  listLabel->setBuddy(LibraryList);

  auto* lock = new QGroupBox("Lock", this);
  lock->setGeometry(8, 280, 344, 50);
  MakeLabel(lock, "You can prevent changes being made to the library.", {10, 16, 324, 14});
  OptLibLock = new QCheckBox("&Lock Library Against Changes", lock);
  OptLibLock->setObjectName("OptLibLock");
  OptLibLock->setGeometry(10, 30, 324, 17);

  auto* display = new QGroupBox("Display", this);
  display->setGeometry(8, 336, 344, 58);
  MakeLabel(display, "Specify how the items in the library are displayed.", {10, 16, 324, 14});
  auto* styleLabel = MakeLabel(display, "&Style:", {10, 34, 40, 16});
  cboIcon = new QComboBox(display);
  cboIcon->setObjectName("cboIcon");
  cboIcon->setGeometry(54, 31, 280, 21);
  // The order of the entries must match the icon style values: the index is set from IconStyle and
  // stored back into it unchanged, so moving an entry would change the style it selects.
  cboIcon->addItems({"Text Only", "Text With Group Icon", "Text With Thumbnail"});
  styleLabel->setBuddy(cboIcon);

  OKBtn = MakeButton(this, "OKBtn", "OK", {362, 8, 77, 23});
  OKBtn->setDefault(true);
  BtnCancel = MakeButton(this, "BtnCancel", "Cancel", {362, 35, 77, 23});
  HelpBtn = new TAfxBitBtn(this);
  HelpBtn->setObjectName("HelpBtn");
  HelpBtn->SetKind(bkHelp);
  HelpBtn->setText("&Help");
  HelpBtn->setGeometry(362, 70, 77, 23);
  HelpBtn->SetTag(HelpButtonTag);
  DefaultBtn = MakeButton(this, "DefaultBtn", "&Default", {362, 105, 77, 23});

  // The current settings, as the dialog shows them.
  OptLibLock->setChecked(LibraryState().LockUpdate);
  cboIcon->setCurrentIndex(LibraryState().IconStyle);
  FillList();
  LibraryList->setCurrentRow(0);
  LibraryList->setFocus();
  Modified = false;

  // The signals are connected only after the controls hold the current settings; otherwise filling
  // them in would already count as a modification.
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(DefaultBtn, &QPushButton::clicked, this, [this] { DefaultBtnClick(); });
  connect(OptLibLock, &QCheckBox::toggled, this, [this] { Modified = true; });
  connect(cboIcon, &QComboBox::currentIndexChanged, this, [this] { Modified = true; });
  connect(LibraryList, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* row) { LibraryListClick(row); });
}

// Lists the libraries grouped by category, with a bold header added when the first library of a
// category turns up. A category with two libraries takes three rows, and one with none takes no
// row at all.
void TDlgOptionsLib::FillList()
{
  // Once itemChanged is connected, setting a check state from code sends it just as a click does;
  // LibraryListClick ignores it while this flag is set.
  filling_ = true;
  LibraryList->clear();
  RefreshLibraryTitles();
  const auto& all = LibraryState().AllLibraries;
  // CategoryListOrder has to name each category from 0 to 4 once: one left out would get no rows
  // here or in the loop below, and one named twice would be listed twice.
  for (int16_t category : CategoryListOrder) {
    bool header = false;
    for (const auto& library : all) {
      if (library->Category != category) continue;
      if (!header) {
        std::string name;
        ApplicationHook().GetLibraryGroupName(category, name);
        // The header gets no check state, so Qt draws no box for it.
        auto* row = new QListWidgetItem(StringToQString(name), LibraryList);
        QFont bold = row->font();
        bold.setBold(true);
        row->setFont(bold);
        header = true;
      }
      // The edits work on this copy, so Shown keeps its value while the dialog is open.
      library->ShownEdited = library->Shown;
      auto* row = new QListWidgetItem(StringToQString(library->Title), LibraryList);
      row->setData(LibraryRole, QVariant::fromValue<void*>(library.get()));
      row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
      row->setCheckState(library->ShownEdited ? Qt::Checked : Qt::Unchecked);
    }
  }
  // Libraries whose category is outside 0..4 still need a row to be shown or hidden.
  for (const auto& library : all) {
    // These rows come after the grouped ones and have no header.
    if (library->Category >= 0 && library->Category < LibraryCategoryCount) continue;
    library->ShownEdited = library->Shown;
    auto* row = new QListWidgetItem(StringToQString(library->Title), LibraryList);
    row->setData(LibraryRole, QVariant::fromValue<void*>(library.get()));
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(library->ShownEdited ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void TDlgOptionsLib::LibraryListClick(QListWidgetItem* row)
{
  TAfxLibrary* library = LibraryOf(row);
  // itemChanged reports a change to any row, so headers, which have no library, are passed over
  // here.
  if (filling_ || !library) return;
  library->ShownEdited = row->checkState() == Qt::Checked;
  Modified = true;
}

// Changes only the controls; nothing takes effect until OK, and Cancel can still drop it. Any
// answer other than Yes leaves everything as it is.
void TDlgOptionsLib::DefaultBtnClick()
{
  if (ShowMessageBox("Restoring the default options will lose any custom settings. Do you wish "
                     "to continue?",
                     mkQuestion, mbYes | mbNo) != mrYes)
    return;
  OptLibLock->setChecked(false);
  cboIcon->setCurrentIndex(isTextOnly);
  // Each check state that really changes sends itemChanged, and LibraryListClick then brings
  // ShownEdited into line.
  for (int i = 0; i < LibraryList->count(); ++i)
    if (LibraryOf(LibraryList->item(i))) LibraryList->item(i)->setCheckState(Qt::Checked);
  Modified = true;
}

void TDlgOptionsLib::OKBtnClick()
{
  {
    // The inner block ends before accept(), so the tiles thaw once, after all the changes, and
    // before the dialog closes.
    TTilesFrozen frozen;
    SetLibraryLock(OptLibLock->isChecked());
    // Stored before the views are told, because the tiles read the style from LibraryState() when
    // they paint.
    LibraryState().IconStyle = cboIcon->currentIndex();
    PartsBinViews().IconStyleChanged(LibraryState().IconStyle);
    ApplyLibraryAvailability();
    // If the configuration cannot be written, the options above still hold for the running program
    // and only the saving is skipped.
    if (CheckConfigWritable()) {
      TWaitCursorScope wait;
      TIniFile ini(ConfigIniPath());
      SaveLibraryOptions(ini);
    }
  }
  Modified = false;
  accept();
}

// Cancel, Escape and the window's close button all arrive here through reject(). Returning without
// calling QDialog::done keeps the dialog open with its edits intact; an accepted result is not
// questioned.
void TDlgOptionsLib::done(int result)
{
  if (result != QDialog::Accepted && Modified &&
      ShowMessageBox("The modified options will be lost. Do you wish to continue?", mkQuestion,
                     mbYes | mbNo) != mrYes)
    return;
  QDialog::done(result);
}

void OptionsLibraryCommand()
{
  if (!CheckOptionsPassword()) return;
  // The wait cursor covers building the dialog, which fills the whole library list, and ends
  // before exec() so that the user works with the normal cursor.
  BeginWaitCursor();
  TDlgOptionsLib dialog(QApplication::activeWindow());
  EndWaitCursor();
  dialog.exec();
}

} // namespace tsx
