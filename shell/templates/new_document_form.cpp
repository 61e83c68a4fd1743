/*
 * Lets the user pick what a new document starts from, then creates it. The dialog fills its rows
 * when shown, describes the row under the selection and records the choice in chosen_ when OK
 * accepts it. FileNewCommand runs the dialog, copies out its result and choice, destroys it and
 * then opens, creates or loads a document. The rows come from TemplateList() as it stands; the
 * folder is not scanned here.
 */
#include "shell/templates/new_document_form.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/afx_app.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "platform/text_codec.h"
#include "shell/templates/template_documents.h"
#include "shell/templates/template_list.h"
#include "shell/templates/template_rows.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <memory>

namespace tsx {

TNewDocumentForm::TNewDocumentForm(QWidget* parent) : QDialog(parent)
{
  setObjectName("NewDocumentForm");
  setWindowTitle("New");
  SetHelpContext(this, NewDocumentHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  TemplateListBox = MakeTemplateListBox(this);
  left->addWidget(TemplateListBox, 1);
  lblDesc = MakeTemplateInfoLabel(this, "lblDesc", 48);
  left->addWidget(lblDesc);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only once the row is checked
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnCancel->SetModalResult(mrNone); // closes through reject, modal or not
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnOpen = MakeStyleButton(this, "BtnOpen", bkCustom, "&Open...", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp})
    right->addWidget(b);
  right->addSpacing(12);
  right->addWidget(BtnOpen);
  right->addStretch();
  layout->addLayout(right);

  connect(TemplateListBox, &QListWidget::currentRowChanged, this,
          [this](int row) { TemplateListBoxClick(row); });
  // A double click goes through the OK button, so it meets the same checks: on the folder row it
  // brings up the error and the form stays open.
  connect(TemplateListBox, &QListWidget::itemDoubleClicked, this, [this] { BtnOK->click(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnOpen, &QPushButton::clicked, this, [this] { done(OpenResult); });
}

// Filling again on each show picks up the current template list and puts the selection back on the
// blank row. The direct call to TemplateListBoxClick sets the description whether or not
// setCurrentRow signalled a change.
void TNewDocumentForm::showEvent(QShowEvent* event)
{
  FillTemplateRows(*TemplateListBox, true);
  TemplateListBox->setCurrentRow(0);
  TemplateListBox->setFocus();
  TemplateListBoxClick(0);
  QDialog::showEvent(event);
}

// Also runs with row -1 when the list loses its current row; that counts as trNoneAvailable and
// clears the text.
void TNewDocumentForm::TemplateListBoxClick(int row)
{
  switch (TemplateRowKind(*TemplateListBox, row)) {
  case trNoTemplate:
    lblDesc->setText("Create a blank new circuit.");
    break;
  case trFolder:
    lblDesc->setText("Choose one of the templates.");
    break;
  case trTemplate: {
    const int index = TemplateRowIndex(*TemplateListBox, row);
    // The index is -1 when the stored position no longer lies within TemplateList(), so it is
    // tested before it is used as a subscript.
    lblDesc->setText(index < 0 ? QString()
                               : StringToQString(TemplateList()[size_t(index)].Description));
    break;
  }
  case trNoneAvailable:
    lblDesc->clear();
    break;
  }
}

// Closes the form just for a row that can be made into a document. With two templates, row 0
// stores -1 for a blank circuit, row 1 is the folder and is refused, and rows 2 and 3 store 0 and
// 1.
void TNewDocumentForm::BtnOKClick()
{
  const int row = TemplateListBox->currentRow();
  switch (TemplateRowKind(*TemplateListBox, row)) {
  case trNoTemplate:
    chosen_ = -1;
    accept();
    return;
  case trFolder:
    ShowMessageBox("No template selected. You need to choose one of the available templates "
                   "first.",
                   mkError, mbCancel);
    return;
  case trNoneAvailable:
    ShowMessageBox("No templates are currently available", mkError, mbCancel);
    return;
  case trTemplate:
    chosen_ = TemplateRowIndex(*TemplateListBox, row);
    if (chosen_ >= 0) accept();
    return;
  }
}

void FileNewCommand()
{
  BeginWaitCursor();
  auto form = std::make_unique<TNewDocumentForm>(QApplication::activeWindow());
  EndWaitCursor();
  // The wait cursor has ended by now, so it does not cover the time the user spends in the dialog.
  const int result = form->exec();
  const int chosen = form->ChosenTemplate();
  // Result and choice were copied above because the form is destroyed here, before any document is
  // opened or made.
  form.reset();
  if (result == TNewDocumentForm::OpenResult) {
    AfxApp.FileOpen();
  } else if (result == QDialog::Accepted) {
    // The choice counts only after OK; a cancelled form matches neither branch and nothing
    // happens.
    if (chosen < 0)
      AfxApp.FileNew();
    else
      NewFromTemplate(TemplateList()[size_t(chosen)]);
  }
}

} // namespace tsx
