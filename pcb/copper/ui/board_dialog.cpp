/*
 * Shows and sets the drawn edges of the selected board outlines in a modal dialog. The boxes are
 * filled from the first selected outline when the dialog is shown, and OK writes all four to every
 * selected outline that differs. The selection is read from the view again on OK, so no list of
 * outlines is kept between the two steps.
 */
#include "pcb/copper/ui/board_dialog.h"

#include "framework/app/ctl3d.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/board_outline.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>

namespace tsx {

namespace {

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption, QRect place)
{
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(name);
  box->setGeometry(place);
  return box;
}

TAfxBitBtn* MakeButton(QWidget* parent, const char* name, TBitBtnKind kind, const char* caption,
                       QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  button->setGeometry(place);
  return button;
}

// The pointers are borrowed from the view's selection, in its order; null entries and objects of
// other classes are left out. The list is empty when no outline is selected.
std::vector<TBoardObj*> SelectedBoards(const TAfxDocumentView& view)
{
  std::vector<TBoardObj*> boards;
  for (TAfxDocumentObj* o : view.Selection)
    if (o && o->IsA(TBoardObj::StaticClass())) boards.push_back(static_cast<TBoardObj*>(o));
  return boards;
}

} // namespace

TDlgBoard::TDlgBoard(TAfxDocumentView& view, QWidget* parent) : QDialog(parent), View(view)
{
  setObjectName("DlgBoard");
  setWindowTitle("Edit VazarAdiro");
  setFixedSize(249, 121);
  SetHelpContext(this, BoardDialogHelpContext);
  BorderGroup = new QGroupBox("Border", this);
  BorderGroup->setObjectName("BorderGroup");
  BorderGroup->setGeometry(8, 8, 145, 105);
  optLeft = MakeCheckBox(BorderGroup, "optLeft", "&Left", {12, 20, 120, 17});
  optTop = MakeCheckBox(BorderGroup, "optTop", "&Top", {12, 40, 120, 17});
  optRight = MakeCheckBox(BorderGroup, "optRight", "&Right", {12, 60, 120, 17});
  optBottom = MakeCheckBox(BorderGroup, "optBottom", "&Bottom", {12, 80, 120, 17});
  OKBtn = MakeButton(this, "OKBtn", bkOK, "OK", {164, 8, 77, 23});
  CancelBtn = MakeButton(this, "CancelBtn", bkCancel, "Cancel", {164, 35, 77, 23});
  HelpBtn = MakeButton(this, "HelpBtn", bkHelp, "&Help", {164, 70, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });
}

void TDlgBoard::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TDlgBoard::FormShow()
{
  ApplyCtl3D(this);
  const auto boards = SelectedBoards(View);
  // Only the first outline decides what is shown. If it has just the left edge and a second has
  // just the right, OK without a click gives the second just the left edge too. With no outline
  // selected the boxes stay clear.
  if (!boards.empty()) {
    optLeft->setChecked(boards.front()->LeftBorder);
    optRight->setChecked(boards.front()->RightBorder);
    optTop->setChecked(boards.front()->TopBorder);
    optBottom->setChecked(boards.front()->BottomBorder);
  }
  ApplyDialogLook(this);
}

void TDlgBoard::OKBtnClick()
{
  const bool left = optLeft->isChecked(), top = optTop->isChecked(), right = optRight->isChecked(),
             bottom = optBottom->isChecked();
  bool stored = false;
  for (TBoardObj* board : SelectedBoards(View)) {
    // Outlines that already have these edges are left alone, so that an OK which changes
    // nothing keeps the user's last undo step.
    if (board->LeftBorder == left && board->TopBorder == top && board->RightBorder == right &&
        board->BottomBorder == bottom)
      continue;
    TAfxDocument* doc = board->GetDocument();
    // Has to come before the first edge is written, so that the undo step holds the old edges. The
    // flag keeps later outlines from adding steps of their own.
    if (!stored && doc) StoreUndo(doc, "Edit Board");
    stored = true;
    board->LeftBorder = left;
    board->TopBorder = top;
    board->RightBorder = right;
    board->BottomBorder = bottom;
    // A group member takes the new edges but neither marks the document nor repaints itself here.
    if (!board->GroupMember && doc) {
      doc->SetModified();
      board->Invalidate();
    }
  }
}

void ShowBoardDialog()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  // The form is a child of the active window and would be destroyed with it. The guarded pointer
  // then turns null, and the delete after exec does nothing instead of freeing the form twice.
  QPointer<TDlgBoard> form;
  {
    TWaitCursorScope wait;
    form = new TDlgBoard(*view, QApplication::activeWindow());
  }
  form->exec();
  delete form.data();
}

} // namespace tsx
