/*
 * Edits how Crocodile Clips component kinds are imported, together with the conversion settings.
 * Alias data moves through three levels: the part class owns the record in use, the list item
 * holds a working copy, and the component dialog works on one shared scratch record. Accepting the
 * component dialog copies scratch to the working copy, and OK here copies the working copies to
 * the part classes and then saves to the INI file if it is writable. Toggling, editing and
 * importing set Changed, which makes Cancel ask first.
 */
#include "import/ui/options_croc_clip_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/forms/password_dialogs.h"
#include "import/aliases/alias_part_class.h"
#include "import/aliases/component_list.h"
#include "import/aliases/croc_clip_options_file.h"
#include "import/aliases/croc_clip_settings.h"
#include "import/options/conversion_options.h"
#include "import/ui/component_check_list.h"
#include "import/ui/conversion_settings_page.h"
#include "import/ui/options_cc_component_dialog.h"
#include "platform/ini_file.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtGlobal>

#include <algorithm>

namespace tsx {

// A global, so the page shown last comes up again the next time the dialog opens in the same run.
int16_t OptionsCCPage = OptionsCCComponentsPage;

namespace {

constexpr const char* DefaultQuestion =
    "Restoring the default options will lose any custom settings. Do you wish to continue?";
constexpr const char* LoseQuestion = "The modified options will be lost. Do you wish to continue?";
constexpr const char* NoComponentSelected =
    "No component selected. You need to choose one of the components to be edited.";
constexpr int PageSelectorGap = 8;

// Builds a list row from a working record. A DefaultSlot of 2 shows the description of Slots[2],
// an index past the last slot is pulled back to it, and a kind without slots shows "(None)". A
// kind that is not imported is unchecked and has its symbol greyed.
TComponentRow RowOf(const TImportComponentAliasData& alias)
{
  TComponentRow row;
  row.Name = alias.KindName;
  const bool hasSlot = alias.SlotCount > 0;
  row.Symbol = hasSlot
                   ? alias.Slots[size_t(std::clamp(int(alias.DefaultSlot), 0, AliasSlotLimit - 1))]
                         .Description
                   : "(None)";
  row.Checked = alias.Import;
  row.SymbolGrey = !alias.Import;
  return row;
}

} // namespace

// A single record, created on the first call and reused by later ones. EditRow overwrites it each
// time, so its contents have to be copied out before the next edit begins.
TImportComponentAliasData& CrocClipScratchAlias()
{
  static TImportComponentAliasData scratch;
  return scratch;
}

TDlgOptionsCC::TDlgOptionsCC(QWidget* parent) : TDlgOptionsCC(CrocClipComponentList(), parent) {}

// The list is held by reference and must outlive the dialog. Its items also hold the working
// copies, so edits are made in the list itself and not in the dialog.
TDlgOptionsCC::TDlgOptionsCC(TImportComponentList& list, QWidget* parent)
    : QDialog(parent), list_(list)
{
  setObjectName("DlgOptionsCC");
  setWindowTitle("Options - Crocodile Clips");
  SetHelpContext(this, CrocClipOptionsHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  Label1 = new QLabel("Choose exactly how Crocodile Clips circuits are to be imported and "
                      "converted into PCB layouts.",
                      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  left->addWidget(Label1);
  Notebook = new QStackedWidget(this);
  Notebook->setObjectName("Notebook");
  // The order of adding sets the page indexes, and ShowPage passes its page constant straight to
  // the notebook as an index.
  auto* components = new QWidget(Notebook);
  components->setObjectName("ComponentsPage");
  auto* componentsLayout = new QVBoxLayout(components);
  componentsLayout->setContentsMargins(0, 0, 0, 0);
  ComponentList = new TComponentCheckList(components, "ComponentList", "Component",
                                          "Default PCB Symbol", OptionsCCSymbolLeft);
  ComponentList->setMinimumSize(420, 220);
  componentsLayout->addWidget(ComponentList, 1);
  auto* editRow = new QHBoxLayout;
  lblComponents = new QLabel("Double-click on a component name (or select one and click on the "
                             "Edit button) to modify that component.",
                             components);
  lblComponents->setObjectName("lblComponents");
  lblComponents->setWordWrap(true);
  editRow->addWidget(lblComponents, 1);
  BtnEditComponent = MakeStyleButton(components, "BtnEditComponent", bkCustom, "&Edit...", {});
  editRow->addWidget(BtnEditComponent, 0, Qt::AlignTop);
  componentsLayout->addLayout(editRow);
  Notebook->addWidget(components);
  Settings = new TConversionSettingsPage(Notebook);
  Notebook->addWidget(Settings);
  left->addWidget(Notebook, 1);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only once the width is checked
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  // reject is overridden here and may keep the dialog open, so the button must not close it by
  // itself.
  BtnCancel->SetModalResult(mrNone); // closes through reject, which may ask first
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnDefault = MakeStyleButton(this, "BtnDefault", bkCustom, "&Default", {});
  BtnImport = MakeStyleButton(this, "BtnImport", bkCustom, "&Import...", {});
  BtnExport = MakeStyleButton(this, "BtnExport", bkCustom, "&Export...", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp, BtnDefault, BtnImport, BtnExport})
    right->addWidget(b);
  BtnImport->setVisible(false);
  BtnExport->setVisible(false);
  right->addSpacing(12);
  optComponents = new QRadioButton("&Components", this);
  optComponents->setObjectName("optComponents");
  optSettings = new QRadioButton("&Settings", this);
  optSettings->setObjectName("optSettings");
  auto* selectors = new QHBoxLayout;
  selectors->addWidget(optComponents);
  selectors->addSpacing(PageSelectorGap);
  selectors->addWidget(optSettings);
  right->addLayout(selectors);
  right->addStretch();
  layout->addLayout(right);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnDefault, &QPushButton::clicked, this, [this] { BtnDefaultClick(); });
  connect(BtnImport, &QPushButton::clicked, this, [this] {
    if (!ImportCrocClipOptions(list_)) return;
    Changed = true;
    FillComponentList();
  });
  connect(BtnExport, &QPushButton::clicked, this, [this] { ExportCrocClipOptions(list_); });
  connect(optComponents, &QRadioButton::clicked, this,
          [this] { ShowPage(OptionsCCComponentsPage); });
  connect(optSettings, &QRadioButton::clicked, this, [this] { ShowPage(OptionsCCSettingsPage); });
  // The list only reports which row was clicked. The handlers change the working record and then
  // pass the row back to be redrawn.
  connect(ComponentList, &TComponentCheckList::ToggleRequested, this,
          [this](int r) { ToggleRow(r); });
  connect(ComponentList, &TComponentCheckList::EditRequested, this, [this](int r) { EditRow(r); });
  connect(BtnEditComponent, &QPushButton::clicked, this,
          [this] { EditRow(ComponentList->SelectedRow()); });
}

// The working copies live in the list and survive the dialog, so edits dropped by an earlier
// Cancel may still be in them. Copying from the part classes on showing replaces those leftovers,
// and it has to happen before FillComponentList builds the rows.
void TDlgOptionsCC::showEvent(QShowEvent* event)
{
  ShowPage(OptionsCCPage);
  Settings->LoadCustomSettings(CrocodileClipsOptions());
  // The working records start from what the kinds hold now.
  for (size_t i = 0; i < list_.Count(); ++i) {
    TImportComponentListItem& item = list_.Item(i);
    // An item without a part class, or whose part class has no alias data, keeps the working copy
    // it already has.
    if (const TImportComponentAliasData* own =
            item.PartClass ? item.PartClass->AliasData() : nullptr)
      item.Alias->AssignAlias(*own);
    // A kind whose record was never loaded from the settings is still named as registered.
    if (item.Alias->KindName.empty()) item.Alias->KindName = item.DisplayName;
  }
  FillComponentList();
  Settings->UpdateCustomControls();
  QDialog::showEvent(event);
}

// Remembers the page and brings notebook and radio buttons into line with it. setChecked does not
// emit clicked, so the buttons do not call back into this method.
void TDlgOptionsCC::ShowPage(int16_t page)
{
  OptionsCCPage = page;
  Notebook->setCurrentIndex(page);
  optComponents->setChecked(page == OptionsCCComponentsPage);
  optSettings->setChecked(page == OptionsCCSettingsPage);
}

// Row r shows list item r. ToggleRow, EditRow and RedrawRow use the row number as the list index,
// so the rows must stay in list order.
void TDlgOptionsCC::FillComponentList()
{
  std::vector<TComponentRow> rows;
  for (size_t i = 0; i < list_.Count(); ++i)
    rows.push_back(RowOf(*list_.Item(i).Alias));
  ComponentList->SetRows(rows);
}

void TDlgOptionsCC::RedrawRow(int row)
{
  if (row >= 0 && size_t(row) < list_.Count())
    ComponentList->SetRow(row, RowOf(*list_.Item(size_t(row)).Alias));
}

void TDlgOptionsCC::ToggleRow(int row)
{
  if (row < 0 || size_t(row) >= list_.Count()) return;
  TImportComponentAliasData& alias = *list_.Item(size_t(row)).Alias;
  alias.SetImport(!alias.Import);
  Changed = true;
  // RowOf derives both the check mark and the grey symbol from Import, so redrawing the one row
  // updates both.
  RedrawRow(row);
}

// Reached by the list's edit request and by the Edit button, which passes on the selected row. A
// row outside the list is answered with a message and not ignored as in ToggleRow, because the
// button can be pressed with nothing selected.
void TDlgOptionsCC::EditRow(int row)
{
  if (row < 0 || size_t(row) >= list_.Count()) {
    ShowMessageBox(NoComponentSelected, mkError, mbCancel);
    return;
  }
  TImportComponentAliasData& working = *list_.Item(size_t(row)).Alias;
  TImportComponentAliasData& scratch = CrocClipScratchAlias();
  // The component dialog changes the record it is given as the user works. Editing the scratch
  // copy leaves the working record untouched if that dialog is cancelled; only mrOk copies it
  // back.
  scratch.AssignAlias(working);
  TDlgOptionsCCComponent dialog(scratch, this);
  if (dialog.exec() != mrOk) return;
  working.AssignAlias(scratch);
  Changed = true;
  RedrawRow(row);
}

// The width check comes before any storing, so a refused OK leaves options and part classes as
// they were.
void TDlgOptionsCC::BtnOKClick()
{
  if (!Settings->CheckCustomWidth()) return;
  Settings->StoreCustomSettings(CrocodileClipsOptions());
  // Hands the working copies to the part classes whether or not the file can be written, so the
  // edits take effect for this run in either case. An item with no record of its own to receive
  // them is passed over.
  for (size_t i = 0; i < list_.Count(); ++i) {
    const TImportComponentListItem& item = list_.Item(i);
    if (TImportComponentAliasData* own = item.PartClass ? item.PartClass->AliasData() : nullptr)
      own->AssignAlias(*item.Alias);
  }
  if (CheckConfigWritable()) {
    TWaitCursorScope wait;
    TIniFile ini(ConfigIniPath());
    // The INI file's failure handler has told the user; the settings hold for this run.
    if (!SaveCrocClipSettings(ini, list_))
      qWarning("The Crocodile Clips options could not be written to %s", ini.FileName().c_str());
  }
  // The edits now belong to the part classes, so there is nothing left to ask about.
  Changed = false;
  done(mrOk);
}

// Cancel, Escape and the window's close button all arrive here, since QDialog turns the last two
// into reject. With Changed set, any answer but Yes keeps the dialog open. The working copies are
// not undone here; the next showEvent replaces them.
void TDlgOptionsCC::reject()
{
  if (Changed && ShowMessageBox(LoseQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  QDialog::reject();
}

void TDlgOptionsCC::BtnDefaultClick()
{
  if (ShowMessageBox(DefaultQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  // The built-in options and aliases; nothing is stored before OK.
  Settings->LoadCustomSettings(TConversionOptions{});
  // Both pages are reset, whichever one is showing. The built-in aliases go into the working
  // copies only, and the part classes keep theirs until OK.
  for (size_t i = 0; i < list_.Count(); ++i) {
    TImportComponentListItem& item = list_.Item(i);
    item.Alias->BuildBuiltIn(item.PartClass);
  }
  FillComponentList();
  Settings->UpdateCustomControls();
}

void OptionsCrocClipCommand()
{
  // Asked before anything is built, so a refused password leaves no trace.
  if (!CheckOptionsPassword()) return;
  BeginWaitCursor();
  TDlgOptionsCC dialog(QApplication::activeWindow());
  dialog.Changed = false;
  // Ends the wait cursor before exec, which blocks until the dialog is closed.
  EndWaitCursor();
  dialog.exec();
}

} // namespace tsx
