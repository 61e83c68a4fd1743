/*
 * Lets the user add, update and remove template files. Each action changes the file first, then
 * scans the folder again and refills the rows, so the list shows what is on disk rather than what
 * was intended. The scan replaces the items of TemplateList(), so handlers work on a copy of the
 * selected one. Showing the form fills rows from the list but does not scan, which is why the
 * command that opens it scans beforehand.
 */
#include "shell/templates/templates_form.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/forms/password_dialogs.h"
#include "platform/text_codec.h"
#include "shell/options/general_options.h"
#include "shell/templates/new_template_form.h"
#include "shell/templates/template_documents.h"
#include "shell/templates/template_list.h"
#include "shell/templates/template_rows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace tsx {

namespace {

// Success messages appear only while the InfoMsgs option is on. Errors and questions call
// ShowMessageBox directly and do not depend on it.
void InfoMessage(const char* text)
{
  if (GeneralOptions.InfoMsgs) ShowMessageBox(text, mkInformation, mbOK);
}

} // namespace

TTemplatesForm::TTemplatesForm(QWidget* parent) : QDialog(parent)
{
  setObjectName("TemplatesForm");
  setWindowTitle("Options - Templates");
  SetHelpContext(this, TemplatesHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  TemplateListBox = MakeTemplateListBox(this);
  left->addWidget(TemplateListBox, 1);
  lblDesc = MakeTemplateInfoLabel(this, "lblDesc", 48);
  left->addWidget(lblDesc);
  LblFileName = MakeTemplateInfoLabel(this, "LblFileName", 0);
  left->addWidget(LblFileName);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnClose = MakeStyleButton(this, "BtnClose", bkOK, "&Close", {});
  MakeCloseButton(*BtnClose);
  BtnClose->SetModalResult(mrNone); // closes through accept, modal or not
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnAdd = MakeStyleButton(this, "BtnAdd", bkCustom, "&Add...", {});
  BtnUpdate = MakeStyleButton(this, "BtnUpdate", bkCustom, "&Update", {});
  BtnRemove = MakeStyleButton(this, "BtnRemove", bkCustom, "&Remove", {});
  right->addWidget(BtnClose);
  right->addWidget(BtnHelp);
  right->addSpacing(12);
  for (TAfxBitBtn* b : {BtnAdd, BtnUpdate, BtnRemove})
    right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);

  connect(TemplateListBox, &QListWidget::currentRowChanged, this,
          [this](int row) { TemplateListBoxClick(row); });
  connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnAdd, &QPushButton::clicked, this, [this] { BtnAddClick(); });
  connect(BtnUpdate, &QPushButton::clicked, this, [this] { BtnUpdateClick(); });
  connect(BtnRemove, &QPushButton::clicked, this, [this] { BtnRemoveClick(); });
}

void TTemplatesForm::showEvent(QShowEvent* event)
{
  FillTemplateList();
  QDialog::showEvent(event);
}

// Row 0 is the folder row here, so no template is selected after a fill, and Update and Remove
// stay disabled until the user picks one.
void TTemplatesForm::FillTemplateList()
{
  FillTemplateRows(*TemplateListBox, false);
  BtnAdd->setEnabled(DocumentWindowCount() > 0);
  BtnUpdate->setEnabled(false);
  BtnRemove->setEnabled(false);
  TemplateListBox->setCurrentRow(0);
}

void TTemplatesForm::TemplateListBoxClick(int row)
{
  const int index = TemplateRowIndex(*TemplateListBox, row);
  // Covers the folder row, the placeholder row and no row at all; none of them has a file to
  // describe, update or remove.
  if (index < 0) {
    lblDesc->clear();
    LblFileName->clear();
    BtnUpdate->setEnabled(false);
    BtnRemove->setEnabled(false);
    return;
  }
  const TTemplateItem& item = TemplateList()[size_t(index)];
  lblDesc->setText(StringToQString(item.Description));
  // The capitals are for display; file operations use the path in the item, with its real
  // spelling.
  LblFileName->setText(QFileInfo(QString::fromStdString(item.FileName)).fileName().toUpper());
  // Updating needs an open document to take the contents from, while removing needs nothing but
  // the file.
  BtnUpdate->setEnabled(DocumentWindowCount() > 0);
  BtnRemove->setEnabled(true);
}

// Returns a copy, not a reference, because Rescan clears the list while BtnRemoveClick still needs
// the title for its message. The purpose completes the error sentence: "updated" gives "one of the
// templates to be updated."
std::optional<TTemplateItem> TTemplatesForm::SelectedTemplate(const char* purpose) const
{
  const int index = TemplateRowIndex(*TemplateListBox, TemplateListBox->currentRow());
  if (index >= 0) return TemplateList()[size_t(index)];
  ShowMessageBox(std::string("No template selected. You need to choose one of the templates to "
                             "be ") +
                     purpose + ".",
                 mkError, mbCancel);
  return std::nullopt;
}

// The inner braces end the wait cursor as soon as the scan is done, before the rows are refilled.
// The labels are cleared afterwards since the item they described may be gone.
void TTemplatesForm::Rescan()
{
  {
    TWaitCursorScope wait;
    ScanTemplates();
  }
  FillTemplateList();
  lblDesc->clear();
  LblFileName->clear();
}

void TTemplatesForm::BtnAddClick()
{
  TAfxDocument* doc = ActiveDocument();
  if (!doc) return;
  TNewTemplateForm naming(this);
  // completeBaseName drops just the last extension, so a document named filter.a.zqt suggests
  // FILTER.A. The field cuts anything beyond its eight characters.
  naming.Directory->setText(
      QFileInfo(QString::fromStdString(doc->FileName)).completeBaseName().toUpper());
  if (naming.exec() != QDialog::Accepted) return;
  // The folder may not be there yet: the first template makes it.
  const std::string path = naming.TemplatePath();
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
  // When the write fails the user has already been told, so the handler leaves without a rescan or
  // a second message.
  if (!WriteTemplate(*doc, path)) return;
  Rescan();
  InfoMessage("Template successfully added");
}

void TTemplatesForm::BtnUpdateClick()
{
  const std::optional<TTemplateItem> item = SelectedTemplate("updated");
  if (!item) return;
  // Answers other than Yes leave the file untouched.
  if (ShowMessageBox("Template '" + item->Title +
                         "' is about to be updated with the current circuit. Do you wish to "
                         "continue?",
                     mkQuestion, mbYes | mbNo | mbHelp, TemplatesHelp) != mrYes)
    return;
  // Fetched after the question has been answered, so the pointer is the document active at the
  // moment of writing.
  TAfxDocument* doc = ActiveDocument();
  // Writing to the item's own path replaces that template instead of adding one. The rescan reads
  // its title again, so the row may move in the sorted list.
  if (!doc || !WriteTemplate(*doc, item->FileName)) return;
  Rescan();
  InfoMessage("Template successfully updated");
}

void TTemplatesForm::BtnRemoveClick()
{
  const std::optional<TTemplateItem> item = SelectedTemplate("removed");
  if (!item) return;
  if (ShowMessageBox("Template '" + item->Title +
                         "' is about to be deleted. Do you wish to continue?",
                     mkQuestion, mbYes | mbNo | mbHelp, TemplatesHelp) != mrYes)
    return;
  // The outcome is kept in a variable because the rescan runs either way, and the messages after
  // it depend on whether the file was deleted.
  const bool removed = QFile::remove(QString::fromStdString(item->FileName));
  Rescan();
  if (!removed) {
    // The file stays listed: say so rather than report a success.
    ShowMessageBox("Unable to remove template '" + item->Title + "'.", mkError, mbCancel);
    return;
  }
  InfoMessage("Template successfully removed");
}

// The password check comes first, so a refusal costs no scan and shows no list. Scanning and
// building the form share one wait cursor, which ends before exec() hands control to the user.
void OptionsTemplatesCommand()
{
  if (!CheckOptionsPassword()) return;
  BeginWaitCursor();
  ScanTemplates();
  TTemplatesForm form(QApplication::activeWindow());
  EndWaitCursor();
  form.exec();
}

} // namespace tsx
