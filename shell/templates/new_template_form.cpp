/*
 * Asks for the name of a new template and accepts it after a series of checks and a final
 * confirmation. The form itself writes no template: the caller may put a suggested name in the
 * field before running it, and takes the path from it after acceptance. The Info... button works
 * directly on the active document, and cancelling this form does nothing to take those edits back.
 */
#include "shell/templates/new_template_form.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/summary_info.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "platform/text_codec.h"
#include "shell/templates/template_list.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tsx {

TNewTemplateForm::TNewTemplateForm(QWidget* parent) : QDialog(parent)
{
  setObjectName("NewTemplateForm");
  setWindowTitle("Add Template");
  SetHelpContext(this, TemplatesHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  Label1 = new QLabel("The current circuit will be added as a template.", this);
  Label1->setObjectName("Label1");
  left->addWidget(Label1);
  auto* name = new QHBoxLayout;
  NameLabel = new QLabel("&Name:", this);
  NameLabel->setObjectName("NameLabel");
  Directory = new QLineEdit(this);
  Directory->setObjectName("Directory");
  // The limit also cuts text set by code, not just typing: a suggested AMPLIFIER1 becomes
  // AMPLIFIE.
  Directory->setMaxLength(TemplateNameLength);
  // The buddy link makes Alt+N, from the label's ampersand, move the focus to the name field.
  NameLabel->setBuddy(Directory);
  MaxLabel = new QLabel("(max 8 chars)", this);
  MaxLabel->setObjectName("MaxLabel");
  name->addWidget(NameLabel);
  name->addWidget(Directory);
  name->addWidget(MaxLabel);
  name->addStretch();
  left->addLayout(name);
  Comment = new QLabel("Choose the name to save the template file under. To change the "
                       "template's title and description, choose the Info... button, enter the "
                       "details then click on OK.",
                       this);
  Comment->setObjectName("Comment");
  Comment->setWordWrap(true);
  Comment->setMinimumWidth(300);
  left->addWidget(Comment);
  left->addStretch();
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only once the name is checked
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  // Cancel closes through the reject connection below, so the button carries no result of its own.
  BtnCancel->SetModalResult(mrNone);
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnInfo = MakeStyleButton(this, "BtnInfo", bkCustom, "&Info...", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp})
    right->addWidget(b);
  right->addSpacing(12);
  right->addWidget(BtnInfo);
  right->addStretch();
  layout->addLayout(right);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnInfo, &QPushButton::clicked, this, [this] { BtnInfoClick(); });
}

std::string TNewTemplateForm::TemplateName() const
{
  return QStringToString(Directory->text());
}

// Starts from the field's text in UTF-8 rather than from TemplateName(), since the path is later
// turned back with fromStdString, which expects UTF-8. Typing AMP names AMP.zqt; the user does not
// type the extension.
std::string TNewTemplateForm::TemplatePath() const
{
  return TemplateFilePath(Directory->text().toStdString() + TemplateExtension);
}

void TNewTemplateForm::showEvent(QShowEvent* event)
{
  Directory->setFocus();
  QDialog::showEvent(event);
}

void TNewTemplateForm::BtnInfoClick()
{
  // With no active document the button does nothing.
  if (TAfxDocument* doc = ActiveDocument()) ShowSummaryInfo(*doc, "Circuit Info");
}

// The checks run from cheap to costly: empty, invalid, already present on disk, then the question
// to the user. Any failure leaves the form open with the typed name intact.
void TNewTemplateForm::BtnOKClick()
{
  const std::string name = TemplateName();
  // The lambda returns nothing, which lets the lines below report an error and leave the handler
  // in one statement.
  const auto refuse = [this](const char* text) {
    ShowMessageBox(text, mkError, mbCancel);
    Directory->setFocus();
  };
  if (name.empty()) return refuse("You must supply a template name");
  if (!IsValidFileName(name)) return refuse("Invalid template name");
  // TemplatePath() looks the name up without regard to case, so typing amp is refused when AMP.zqt
  // exists, even on a file system that would allow both.
  if (QFileInfo::exists(QString::fromStdString(TemplatePath()))) {
    ShowMessageBox("Template name '" + name + "' already in use", mkError, mbCancel);
    return;
  }
  // Any answer but OK returns to the form, where the name can still be changed.
  if (ShowMessageBox("Are you sure you wish to create new template '" + name + "'?", mkQuestion,
                     mbOK | mbCancel) == mrOk)
    accept();
}

} // namespace tsx
