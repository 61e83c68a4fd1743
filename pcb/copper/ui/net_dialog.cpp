/*
 * Shows and sets the two routing options of the selected nets in a modal dialog. Showing it fills
 * the boxes from the first selected net; OK fetches the selection again and writes both options to
 * each net that differs. Undo, if needed, is stored just before the first of these writes.
 */
#include "pcb/copper/ui/net_dialog.h"

#include "framework/app/ctl3d.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_obj.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>

#include <vector>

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

// Keeps the selection's order, which makes the first net the one the dialog shows. The nets stay
// owned elsewhere; the list only borrows them.
std::vector<TNetObj*> SelectedNets(const TAfxDocumentView& view)
{
  std::vector<TNetObj*> nets;
  for (TAfxDocumentObj* o : view.Selection)
    if (o && o->IsA(TNetObj::StaticClass())) nets.push_back(static_cast<TNetObj*>(o));
  return nets;
}

} // namespace

TDlgNet::TDlgNet(TAfxDocumentView& view, QWidget* parent) : QDialog(parent), View(view)
{
  setObjectName("DlgNet");
  setWindowTitle("Edit Net");
  setFixedSize(297, 93);
  NetGroup = new QGroupBox("Net", this);
  NetGroup->setObjectName("NetGroup");
  NetGroup->setGeometry(8, 8, 193, 65);
  optRoute = MakeCheckBox(NetGroup, "optRoute", "&Route Net Automatically", {12, 20, 175, 17});
  optPriority =
      MakeCheckBox(NetGroup, "optPriority", "Net has Routing &Priority", {12, 40, 175, 17});
  OKBtn = MakeButton(this, "OKBtn", bkOK, "OK", {212, 8, 77, 23});
  CancelBtn = MakeButton(this, "CancelBtn", bkCancel, "Cancel", {212, 35, 77, 23});
  HelpBtn = MakeButton(this, "HelpBtn", bkHelp, "&Help", {212, 62, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });
}

void TDlgNet::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TDlgNet::FormShow()
{
  ApplyCtl3D(this);
  const auto nets = SelectedNets(View);
  if (!nets.empty()) {
    // Priority is a number but the box knows two states: any nonzero value shows as ticked, and OK
    // writes 1 or 0.
    optPriority->setChecked(nets.front()->Priority != 0);
    optRoute->setChecked(nets.front()->RouteAutomatically);
  }
  ApplyDialogLook(this);
}

void TDlgNet::OKBtnClick()
{
  const int16_t priority = optPriority->isChecked() ? 1 : 0;
  const bool route = optRoute->isChecked();
  bool stored = false;
  // Both options go to every selected net. If the first is routed automatically and the second is
  // not, leaving the box ticked and pressing OK switches the second on as well.
  for (TNetObj* net : SelectedNets(View)) {
    // Nets that already read so are left alone, so that an OK which changes nothing keeps the
    // user's last undo step.
    if (net->Priority == priority && net->RouteAutomatically == route) continue;
    TAfxDocument* doc = net->GetDocument();
    // The old values must still be in place here, or undoing would bring back the new ones.
    if (!stored && doc) StoreUndo(doc, "Edit Net");
    stored = true;
    net->Priority = priority;
    net->RouteAutomatically = route;
    // Nothing is repainted, unlike an edit of board edges; the document is only marked, and not
    // for a net that is a group member.
    if (!net->GroupMember && doc) doc->SetModified();
  }
}

void ShowNetDialog()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  // The active window owns the form. Should it be destroyed while exec runs, this pointer becomes
  // null and the delete below is harmless.
  QPointer<TDlgNet> form;
  {
    TWaitCursorScope wait;
    form = new TDlgNet(*view, QApplication::activeWindow());
  }
  form->exec();
  delete form.data();
}

} // namespace tsx
