/*
 * Shows the circuit's components and the conversion settings as two pages of one form.
 * FillComponentList puts the components in the list and keeps rows_ in step with it, so a row
 * number from the list leads back to its component. Toggling or editing a row changes that
 * component at once, and no way of closing undoes it. The settings are read from the working
 * options when the form is shown, and this form does not write them back. Filling the list is a
 * separate call, not part of showing.
 */
#include "import/ui/croc_clip_custom_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/options/conversion_options.h"
#include "import/ui/basic_conversion_dialog.h"
#include "import/ui/component_check_list.h"
#include "import/ui/component_pick_dialog.h"
#include "import/ui/conversion_settings_page.h"
#include "import/ui/make_pcb_custom_dialog.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tsx {

// The value is also the index of the page in Notebook; ShowPage writes it and showEvent reads it.
int16_t CustomCCPage = CustomCCComponentsPage;

namespace {

constexpr const char* NoComponentSelected =
    "No component selected. You need to choose one of the components to be edited.";
// optSettings stands this far right of optComponents.
constexpr int PageSelectorGap = 8;

// A component without an alias counts as having no symbols, so callers need no null test of their
// own.
bool HasSlots(const TCrocClipBaseComponentObj& c)
{
  const TImportComponentAliasData* alias = c.Alias();
  return alias && alias->SlotCount > 0;
}

// The two greys mean different things: the name is grey when no symbol can be had, the symbol when
// the import is switched off. A component with symbols that is unchecked shows a normal name and a
// grey symbol.
TComponentRow RowOf(const std::string& name, const TCrocClipBaseComponentObj& c)
{
  TComponentRow row;
  row.Name = name;
  row.Symbol = c.GetSymbolName();
  row.Checked = c.ImportEnabled != 0;
  row.NameGrey = !HasSlots(c);
  row.SymbolGrey = c.ImportEnabled == 0;
  return row;
}

} // namespace

TCustomCCDlg::TCustomCCDlg(QWidget* anchor, QWidget* parent) : QDialog(parent), anchor_(anchor)
{
  setObjectName("CustomCCDlg");
  setWindowTitle("Crocodile Clips Import - Custom");
  SetHelpContext(this, CrocodileClipsHelpContext);
  ManageDialogShowing(*this, false);
  auto* layout = new QVBoxLayout(this);
  Notebook = new QStackedWidget(this);
  Notebook->setObjectName("Notebook");
  auto* components = new QWidget(Notebook);
  components->setObjectName("ComponentsPage");
  auto* componentsLayout = new QVBoxLayout(components);
  componentsLayout->setContentsMargins(0, 0, 0, 0);
  ComponentList = new TComponentCheckList(components, "ComponentList", "Component", "PCB Symbol",
                                          CustomCCSymbolLeft);
  componentsLayout->addWidget(ComponentList, 1);
  // Added first to become index 0, CustomCCComponentsPage; the settings page follows as 1. Another
  // order would show the wrong page for each button.
  Notebook->addWidget(components);
  Settings = new TConversionSettingsPage(Notebook);
  Notebook->addWidget(Settings);
  layout->addWidget(Notebook, 1);

  auto* row = new QHBoxLayout;
  optComponents = new QRadioButton("Co&mponents", this);
  optComponents->setObjectName("optComponents");
  optSettings = new QRadioButton("&Settings", this);
  optSettings->setObjectName("optSettings");
  row->addWidget(optComponents);
  row->addSpacing(PageSelectorGap);
  row->addWidget(optSettings);
  row->addStretch();
  BtnEditComponent = MakeStyleButton(this, "BtnEditComponent", bkCustom, "&Edit...", {});
  row->addWidget(BtnEditComponent);
  OKBtn = MakeStyleButton(this, "OKBtn", bkCustom, "&Close", {});
  OKBtn->SetDefault(true);
  row->addWidget(OKBtn);
  layout->addLayout(row);

  // These listen to clicked, not toggled, so the setChecked calls in ShowPage do not call it
  // again.
  connect(optComponents, &QRadioButton::clicked, this,
          [this] { ShowPage(CustomCCComponentsPage); });
  connect(optSettings, &QRadioButton::clicked, this, [this] { ShowPage(CustomCCSettingsPage); });
  connect(ComponentList, &TComponentCheckList::ToggleRequested, this,
          [this](int r) { ToggleRow(r); });
  connect(ComponentList, &TComponentCheckList::EditRequested, this, [this](int r) { EditRow(r); });
  connect(BtnEditComponent, &QPushButton::clicked, this,
          [this] { EditRow(ComponentList->SelectedRow()); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

// rows_ holds pointers to the circuit's own components, which must therefore outlive their use
// here.
void TCustomCCDlg::FillComponentList()
{
  rows_.clear();
  std::vector<TComponentRow> rows;
  for (const TImportableComponent& c : ImportableComponents()) {
    // A component with no Class stays in the list; one is left out only when its Class says that
    // it needs no symbol. The skip comes before both additions, so the two lists keep the same
    // numbering.
    if (!c.Component || (c.Component->Class && !c.Component->Class->NeedsPcbSymbol())) continue;
    rows_.emplace_back(c.Component, c.DisplayName);
    rows.push_back(RowOf(c.DisplayName, *c.Component));
  }
  ComponentList->SetRows(rows);
}

// The sign is tested before the cast, as -1 would turn into a huge size_t. Null is how the callers
// recognise a row without a component.
TCrocClipBaseComponentObj* TCustomCCDlg::RowComponent(int row) const
{
  return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)].first : nullptr;
}

void TCustomCCDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (anchor_) PlaceNearControl(this, anchor_, CustomFormOffsetX, CustomFormOffsetY);
  ShowPage(CustomCCPage);
  Settings->LoadCustomSettings(CrocodileClipsWorkingOptions());
  // Loading leaves the enabling rules unapplied, so they are run here once.
  Settings->UpdateCustomControls();
  OKBtn->SetDefault(true);
}

void TCustomCCDlg::ShowPage(int16_t page)
{
  CustomCCPage = page;
  Notebook->setCurrentIndex(page);
  optComponents->setChecked(page == CustomCCComponentsPage);
  optSettings->setChecked(page == CustomCCSettingsPage);
  BtnEditComponent->setVisible(page == CustomCCComponentsPage);
}

void TCustomCCDlg::RedrawRow(int row)
{
  if (TCrocClipBaseComponentObj* c = RowComponent(row))
    ComponentList->SetRow(row, RowOf(rows_[size_t(row)].second, *c));
}

// Refuses before anything changes: a component with no symbols keeps its ImportEnabled as it was.
void TCustomCCDlg::ToggleRow(int row)
{
  TCrocClipBaseComponentObj* c = RowComponent(row);
  if (!c) return;
  if (!HasSlots(*c)) {
    ShowMessageBox(NoPcbSymbolsMessage, mkError, mbCancel);
    return;
  }
  c->ImportEnabled = c->ImportEnabled ? 0 : 1;
  RedrawRow(row);
}

void TCustomCCDlg::EditRow(int row)
{
  TCrocClipBaseComponentObj* c = RowComponent(row);
  if (!c) {
    ShowMessageBox(NoComponentSelected, mkError, mbCancel);
    return;
  }
  // False means that nothing was picked, so the row stands as drawn. The pick itself refuses a
  // kind without symbols, hence no HasSlots test here.
  if (PickComponentSymbol(*c, rows_[size_t(row)].second, this)) RedrawRow(row);
}

// The width is checked for this button only; accept then goes on to done and its check of the
// components.
void TCustomCCDlg::OKBtnClick()
{
  if (!Settings->CheckCustomWidth()) return;
  accept();
}

void TCustomCCDlg::done(int result)
{
  // Every way of closing needs a component to import, as Close does.
  if (!CrocClipComponentsSelected()) return;
  // accept and reject both come through here. Returning before this call leaves the form open with
  // no result set.
  QDialog::done(result);
}

} // namespace tsx
