/*
 * Lets the user choose which of a component's PCB symbols stands in for it. PickComponentSymbol is
 * the entry: it turns away a component without symbols before building the dialog, and stores the
 * chosen row in the component only after OK. The constructor adds the symbols in slot order, so a
 * list row and a slot index are the same number, and sorting or filtering the list would break
 * that.
 */
#include "import/ui/component_pick_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/ui/basic_conversion_dialog.h"
#include "platform/text_codec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tsx {

const char* const NoPcbSymbolsMessage =
    "This component currently has no associated PCB symbols.\nIt cannot be imported.";

TComponentCCDlg::TComponentCCDlg(const TCrocClipBaseComponentObj& component,
                                 const std::string& displayName, QWidget* parent)
    : QDialog(parent)
{
  setObjectName("ComponentCCDlg");
  setWindowTitle("Edit Component - " + StringToQString(displayName));
  SetHelpContext(this, CrocodileClipsHelpContext);
  ManageDialogShowing(*this, false);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  Label1 = new QLabel("Choose which PCB symbol to use in place of the selected component.", this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  left->addWidget(Label1);
  PickCompList = new QListWidget(this);
  PickCompList->setObjectName("PickCompList");
  PickCompList->setMinimumWidth(260);
  left->addWidget(PickCompList, 1);
  Label2 = new QLabel("(Note: the preferred symbol is shown in bold)", this);
  Label2->setObjectName("Label2");
  left->addWidget(Label2);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {});
  OKBtn->SetDefault(true);
  OKBtn->SetModalResult(mrNone); // closes through done, modal or not
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {});
  CancelBtn->SetModalResult(mrNone);
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  for (TAfxBitBtn* b : {OKBtn, CancelBtn, BtnHelp})
    right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Double-clicking a symbol both selects it and confirms, with the same result as OK.
  connect(PickCompList, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });

  if (const TImportComponentAliasData* alias = component.Alias()) {
    // Holds j below AliasSlotLimit even when the stored count is larger.
    const int count = std::clamp(int(alias->SlotCount), 0, AliasSlotLimit);
    // A default slot outside the listed ones simply leaves no row bold.
    PreferredSlot = alias->DefaultSlot;
    for (int j = 0; j < count; ++j) {
      auto* item = new QListWidgetItem(StringToQString(alias->Slots[size_t(j)].Description));
      if (j == PreferredSlot) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      PickCompList->addItem(item);
    }
    // A stored slot past the end selects the last row: slot 5 of 3 symbols gives row 2. The inner
    // max keeps the upper bound from becoming -1 when there are no symbols.
    PickCompList->setCurrentRow(std::clamp(int(component.AliasSlot), 0, std::max(count - 1, 0)));
  }
}

void TComponentCCDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // Done after the base call, which positions the dialog itself. Without a parent that position
  // stays.
  if (parentWidget()) CentreOverControl(this, parentWidget());
}

// Returns true only when AliasSlot was written; after a refusal or a cancel the component is
// unchanged.
bool PickComponentSymbol(TCrocClipBaseComponentObj& component, const std::string& displayName,
                         QWidget* over)
{
  const TImportComponentAliasData* alias = component.Alias();
  if (!alias || alias->SlotCount < 1) {
    ShowMessageBox(NoPcbSymbolsMessage, mkError, mbCancel);
    return false;
  }
  TComponentCCDlg dialog(component, displayName, over);
  // The row is -1 when none is current, and the cast below would turn that into slot 65535.
  if (dialog.exec() != mrOk || dialog.PickCompList->currentRow() < 0) return false;
  component.AliasSlot = uint16_t(dialog.PickCompList->currentRow());
  return true;
}

} // namespace tsx
