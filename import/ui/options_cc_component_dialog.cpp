/*
 * Edits one component alias: its name, its default symbol and its list of symbol slots. Adding,
 * editing or removing a slot changes alias_ at once and then rebuilds both lists through
 * FillLists, while the name and the default wait in their controls until OK. Changed records that
 * a slot was touched, and reject asks before closing when it is set. Closing that way does not put
 * the slots back.
 */
#include "import/ui/options_cc_component_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/aliases/component_alias_data.h"
#include "import/ui/component_check_list.h"
#include "import/ui/options_cc_edit_component_dialog.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tsx {

namespace {

constexpr const char* LoseQuestion = "Cancelling this window will lose any changes made to this "
                                     "component. Do you wish to continue?";
constexpr const char* NoSymbolToEdit =
    "No PCB symbol selected. You need to choose one of the PCB symbols to be edited.";
constexpr const char* NoSymbolToRemove =
    "No PCB symbol selected. You need to choose one of the PCB symbols to be removed.";

// Keeps a stored count within what Slots can be indexed by: -1 gives 0, and a count above
// AliasSlotLimit gives the limit. Every loop and row test here uses this count and not SlotCount.
int SlotsOf(const TImportComponentAliasData& alias)
{
  return std::clamp(int(alias.SlotCount), 0, AliasSlotLimit);
}

} // namespace

TDlgOptionsCCComponent::TDlgOptionsCCComponent(TImportComponentAliasData& alias, QWidget* parent)
    : QDialog(parent), alias_(alias)
{
  setObjectName("DlgOptionsCCComponent");
  setWindowTitle("Edit Component - " + StringToQString(alias.KindName));
  SetHelpContext(this, CrocClipComponentHelp);
  ManageDialogShowing(*this, false);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  Label1 = new QLabel(
      "Choose which PCB symbols are to be made available for this Crocodile Clips component.",
      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  left->addWidget(Label1);
  auto* fields = new QGridLayout;
  lblName = new QLabel("&Name:", this);
  lblName->setObjectName("lblName");
  EditName = new QLineEdit(this);
  EditName->setObjectName("EditName");
  EditName->setMaxLength(int(AliasNameLimit));
  lblName->setBuddy(EditName);
  lblDefault = new QLabel("De&fault:", this);
  lblDefault->setObjectName("lblDefault");
  cboDefault = new QComboBox(this);
  cboDefault->setObjectName("cboDefault");
  lblDefault->setBuddy(cboDefault);
  fields->addWidget(lblName, 0, 0);
  fields->addWidget(EditName, 0, 1);
  fields->addWidget(lblDefault, 1, 0);
  fields->addWidget(cboDefault, 1, 1);
  fields->setColumnStretch(1, 1);
  left->addLayout(fields);
  CompList = new QTreeWidget(this);
  CompList->setObjectName("CompList");
  CompList->setColumnCount(2);
  CompList->setHeaderLabels({"Name", ""});
  CompList->setRootIsDecorated(false);
  CompList->setIndentation(0);
  CompList->setAllColumnsShowFocus(true);
  CompList->header()->resizeSection(0, CompListSymbolIdLeft);
  CompList->header()->setStretchLastSection(true);
  CompList->setMinimumSize(340, 160);
  left->addWidget(CompList, 1);
  auto* slotButtons = new QHBoxLayout;
  BtnAdd = MakeStyleButton(this, "BtnAdd", bkCustom, "&Add...", {});
  BtnEdit = MakeStyleButton(this, "BtnEdit", bkCustom, "&Edit...", {});
  BtnRemove = MakeStyleButton(this, "BtnRemove", bkCustom, "&Remove", {});
  for (TAfxBitBtn* b : {BtnAdd, BtnEdit, BtnRemove})
    slotButtons->addWidget(b);
  slotButtons->addStretch();
  left->addLayout(slotButtons);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only with a name
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnCancel->SetModalResult(mrNone); // closes through reject, which may ask first
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp})
    right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnAdd, &QPushButton::clicked, this, [this] { BtnAddClick(); });
  connect(BtnEdit, &QPushButton::clicked, this, [this] { BtnEditClick(); });
  connect(BtnRemove, &QPushButton::clicked, this, [this] { BtnRemoveClick(); });
  connect(CompList, &QTreeWidget::itemDoubleClicked, this, [this] { BtnEditClick(); });
}

void TDlgOptionsCCComponent::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (parentWidget()) CentreOverControl(this, parentWidget());
  EditName->setText(StringToQString(alias_.Name));
  EditName->setFocus();
  // No row is selected at first. The combo is still empty on the first showing, so the default
  // comes from the alias.
  FillLists(-1);
  // Cleared last, so the form starts with nothing to lose.
  Changed = false;
}

// Rebuilds the symbol list and the default combo from alias_, in slot order, so a row, a combo
// index and a slot index are the same number. A select outside the slots, such as -1, leaves no
// row selected.
void TDlgOptionsCCComponent::FillLists(int select)
{
  const int count = SlotsOf(alias_);
  // Must be read before the clear below, because a default the user has picked but not yet
  // confirmed exists only in the combo. A disabled combo holds just the placeholder, whose index
  // is no choice, so the alias's own default is used then.
  const int chosen = cboDefault->count() > 0 && cboDefault->isEnabled() ? cboDefault->currentIndex()
                                                                        : alias_.DefaultSlot;
  CompList->clear();
  cboDefault->clear();
  for (int j = 0; j < count; ++j) {
    const TImportAliasSlot& slot = alias_.Slots[size_t(j)];
    auto* item =
        new QTreeWidgetItem({StringToQString(slot.Description), StringToQString(slot.SymbolID)});
    CompList->addTopLevelItem(item);
    cboDefault->addItem(StringToQString(slot.Description));
  }
  // The placeholder gives the combo an entry to show at index 0 when there are no symbols.
  if (count == 0) cboDefault->addItem("(None Available)");
  CompList->setEnabled(count > 0);
  cboDefault->setEnabled(count > 0);
  // A default past the symbols there are shows the first.
  cboDefault->setCurrentIndex(chosen >= 0 && chosen < cboDefault->count() ? chosen : 0);
  CompList->clearSelection();
  if (select >= 0 && select < count) {
    CompList->setCurrentItem(CompList->topLevelItem(select));
    CompList->topLevelItem(select)->setSelected(true);
  }
}

void TDlgOptionsCCComponent::BtnOKClick()
{
  // Tested before anything is written, so a refused OK leaves the alias's name and default as they
  // were.
  const std::string name = QStringToString(EditName->text());
  if (name.empty()) {
    ShowMessageBox("No name was specified for this component", mkError, mbCancel);
    return;
  }
  alias_.SetAliasName(name);
  // With no symbols the index would be the placeholder's, so 0 is stored outright.
  alias_.SetDefaultSlot(SlotsOf(alias_) > 0 ? cboDefault->currentIndex() : 0);
  // The button has no modal result of its own, so the form is closed here.
  done(mrOk);
}

// Without slot changes no question is asked. Any answer but Yes keeps the form open.
void TDlgOptionsCCComponent::reject()
{
  if (Changed && ShowMessageBox(LoseQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  QDialog::reject();
}

void TDlgOptionsCCComponent::BtnAddClick()
{
  // The first slot past those in use serves as the editor's working place. With 3 symbols that is
  // Slots[3], while the count stays 3 until AddSlot, so after a cancel the slot is not listed.
  const int n = SlotsOf(alias_);
  if (n >= AliasSlotLimit) {
    ShowMessageBox("No more PCB symbols can be created for this component", mkError, mbCancel);
    return;
  }
  // The new symbol starts as a slot does: identity maps, no priority pins, no supply, one gate.
  ClearAliasSlot(alias_.Slots[size_t(n)]);
  TDlgOptionsCCEditComponent edit(alias_, n, this);
  edit.setWindowTitle("Add PCB Symbol - " + StringToQString(alias_.KindName));
  if (edit.exec() != mrOk) return;
  const int added = alias_.AddSlot(edit.EditedName(), edit.EditedSymbolID());
  // A negative index means that the slot was not added; the lists and Changed are left alone.
  if (added < 0) return;
  // AddSlot is given only the name and the symbol ID. The rest of the edit follows afterwards,
  // into the index it returned.
  TakeEditedSlot(edit.Edit, edit.Terminals(), alias_.Slots[size_t(added)]);
  FillLists(added);
  Changed = true;
}

void TDlgOptionsCCComponent::BtnEditClick()
{
  // The row is checked against the slot count before it is used as an index into Slots.
  const int j = SelectedTreeRow(*CompList);
  if (j < 0 || j >= SlotsOf(alias_)) {
    ShowMessageBox(NoSymbolToEdit, mkError, mbCancel);
    return;
  }
  TDlgOptionsCCEditComponent edit(alias_, j, this);
  edit.setWindowTitle("Edit PCB Symbol - " + StringToQString(alias_.KindName));
  if (edit.exec() != mrOk) return;
  // As when adding, the name and symbol go in first and the remaining edits after them, here into
  // the same slot. Nothing is written by this method unless the editor closed with OK.
  alias_.SetSlot(j, edit.EditedName(), edit.EditedSymbolID());
  TakeEditedSlot(edit.Edit, edit.Terminals(), alias_.Slots[size_t(j)]);
  FillLists(j);
  Changed = true;
}

void TDlgOptionsCCComponent::BtnRemoveClick()
{
  const int j = SelectedTreeRow(*CompList);
  if (j < 0 || j >= SlotsOf(alias_)) {
    ShowMessageBox(NoSymbolToRemove, mkError, mbCancel);
    return;
  }
  // The description is taken while the slot still exists, so the question can name the symbol.
  const std::string question =
      "Are you sure you wish to remove PCB symbol '" + alias_.Slots[size_t(j)].Description + "'?";
  if (ShowMessageBox(question, mkQuestion, mbYes | mbNo) != mrYes) return;
  alias_.RemoveSlot(j);
  // The combo's index is carried over where it still fits. With three symbols and the last as
  // default, index 2 is past the two that remain, so the first is shown.
  FillLists(-1);
  Changed = true;
}

} // namespace tsx
