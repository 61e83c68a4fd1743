/*
 * Shows a document's file name, folder and state, and edits its title, author and comments.
 * RunSummaryInfoDialog builds the dialog under a wait cursor, runs it and, on OK, reads the three
 * fields back into the document; Cancel changes nothing. The fields are filled from the document
 * when the dialog shows, not when it is built. The dialog keeps a reference to the document, which
 * must therefore outlive it.
 */
#include "framework/forms/summary_info_dialog.h"

#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/progress.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace tsx {

namespace {

constexpr int32_t SummaryHelpContext = 1107;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect place, bool bold)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  label->setGeometry(place);
  QFont f = label->font();
  f.setBold(bold);
  label->setFont(f);
  return label;
}

TAfxBitBtn* MakeButton(QWidget* parent, const char* name, TBitBtnKind kind, QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setGeometry(place);
  button->SetSpacing(-1);
  return button;
}

} // namespace

TAfxSummaryInfoDlg::TAfxSummaryInfoDlg(TAfxDocument& doc, QWidget* parent)
    : QDialog(parent), Document(doc)
{
  setObjectName("AfxSummaryInfoDlg");
  setFixedSize(388, 201);
  SetHelpContext(this, SummaryHelpContext);

  FileNameLabel = MakeLabel(this, "FileNameLabel", "File Name:", {8, 7, 70, 16}, true);
  FileName = MakeLabel(this, "FileName", "", {80, 7, 209, 16}, false);
  DirectoryLabel = MakeLabel(this, "DirectoryLabel", "Directory:", {8, 31, 70, 16}, true);
  Directory = MakeLabel(this, "Directory", "", {80, 31, 209, 16}, false);
  TitleLabel = MakeLabel(this, "TitleLabel", "&Title:", {8, 58, 70, 16}, true);
  TitleEdit = new TAfxEdit(this);
  TitleEdit->setObjectName("TitleEdit");
  TitleEdit->setGeometry(80, 56, 209, 20);
  // The edit itself refuses text past the limit; the memo has no such property and needs the
  // handler further down.
  TitleEdit->setMaxLength(SummaryTitleMax);
  TitleLabel->setBuddy(TitleEdit);
  AuthorLabel = MakeLabel(this, "AuthorLabel", "&Author:", {8, 90, 70, 16}, true);
  AuthorEdit = new TAfxEdit(this);
  AuthorEdit->setObjectName("AuthorEdit");
  AuthorEdit->setGeometry(80, 88, 209, 20);
  AuthorEdit->setMaxLength(SummaryAuthorMax);
  AuthorLabel->setBuddy(AuthorEdit);
  CommentsLabel = MakeLabel(this, "CommentsLabel", "&Comments:", {8, 122, 70, 16}, true);
  CommentsMemo = new TAfxMemo(this);
  CommentsMemo->setObjectName("CommentsMemo");
  CommentsMemo->setGeometry(80, 120, 209, 73);
  // Tab moves on to the next control instead of entering a tab character in the comments.
  CommentsMemo->setTabChangesFocus(true);
  CommentsMemo->installEventFilter(this);
  CommentsLabel->setBuddy(CommentsMemo);
  // The memo holds what the file can store; typing or pasting past it is cut off.
  connect(CommentsMemo, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = CommentsMemo->toPlainText();
    // This test also ends the recursion: setPlainText below emits textChanged again. Pasting up to
    // 300 characters cuts the text to 255, and the nested call finds 255 and returns.
    if (text.size() <= SummaryCommentsMax) return;
    CommentsMemo->setPlainText(text.left(SummaryCommentsMax));
    // setPlainText puts the cursor at the start, so without this further typing would land before
    // the text.
    CommentsMemo->moveCursor(QTextCursor::End);
  });

  OKBtn = MakeButton(this, "OKBtn", bkOK, {304, 8, 77, 23});
  OKBtn->setText("OK");
  CancelBtn = MakeButton(this, "CancelBtn", bkCancel, {304, 35, 77, 23});
  CancelBtn->setText("Cancel");
  BtnHelp = MakeButton(this, "BtnHelp", bkHelp, {304, 70, 77, 23});
  BtnHelp->setText("&Help");
  BtnHelp->SetTag(HelpButtonTag);
}

void TAfxSummaryInfoDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TAfxSummaryInfoDlg::hideEvent(QHideEvent* event)
{
  // Balances the NoteDialogShown of FormShow, whichever way the dialog is closed.
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

bool TAfxSummaryInfoDlg::eventFilter(QObject* watched, QEvent* event)
{
  // Enter in the comments confirms the dialog instead of starting a line.
  if (watched == CommentsMemo && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Clicking the button takes the same path as the mouse does, and returning true keeps the
      // key from the memo, so no line break is added. Both the main Enter key and the one on the
      // keypad count.
      OKBtn->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TAfxSummaryInfoDlg::FormShow()
{
  ApplyCtl3D(this);
  CentreOverMainForm(this);
  // A changed document titled "AMP" reads "AMP  (Modified)"; the state is taken once, at showing,
  // and does not follow later changes.
  FileName->setText(QString::fromStdString(Document.GetDisplayTitle() + "  (" +
                                           (Document.Modified ? "Modified" : "Original") + ")"));
  Directory->setText(QString::fromStdString(ShortenPath(ExtractFolder(Document.GetFileName()), 3)));
  std::string title, author, comments;
  Document.GetSummary(title, author, comments);
  // Document texts are Windows-1252; the file's name and folder above are the system's own text.
  TitleEdit->setText(StringToQString(title));
  AuthorEdit->setText(StringToQString(author));
  // This too sets off the length handler, so comments longer than 255 characters are shown, and
  // stored on OK, cut to that length.
  CommentsMemo->setPlainText(StringToQString(comments));
  TitleEdit->setFocus();
  ApplyDialogLook(this);
  NoteDialogShown();
}

void RunSummaryInfoDialog(TAfxDocument& doc, const std::string& caption)
{
  QPointer<TAfxSummaryInfoDlg> form;
  {
    // The scope ends before exec, so the hour-glass covers the building of the dialog and not the
    // time the user spends in it.
    TWaitCursorScope wait;
    form = new TAfxSummaryInfoDlg(doc, QApplication::activeWindow());
    form->setWindowTitle(QString::fromStdString(caption));
  }
  ShowStatusText("Shows information about the active circuit. Click on OK when finished.");
  const int result = form->exec();
  ShowStatusText("");
  // The dialog can be deleted with its parent while exec runs, so the pointer is tested before the
  // fields are read. The texts go back to the document's Windows-1252 form, the reverse of
  // FormShow.
  if (form && result == mrOk)
    doc.SetSummary(QStringToString(form->TitleEdit->text()),
                   QStringToString(form->AuthorEdit->text()),
                   QStringToString(form->CommentsMemo->toPlainText()));
  delete form.data();
}

} // namespace tsx
