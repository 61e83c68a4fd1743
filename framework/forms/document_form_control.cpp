/*
 * Passes a document form's events to the current tool and the application hook. Mouse and drag
 * positions arrive in viewport pixels and go through SnapMousePoint, which turns them into
 * document units and leaves the snapped position in the shared SnappedMousePoint. Tools receive
 * the unsnapped point as arguments, while the hook gets the snapped one on presses and moves.
 * FormResize handles the layout, and ActivateView makes the form's view the active one.
 */
#include "framework/forms/document_form_control.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/forms/virtual_keys.h"
#include "framework/view/grid_snap.h"

namespace tsx {

TPoint SnappedMousePoint;

TAfxDocumentView* TAfxDocumentFormControl::View() const
{
  return Form ? Form->View : nullptr;
}

void TAfxDocumentFormControl::FormClose()
{
  // Closing is set before the release so that events raised by it are ignored. SetClosing leaves
  // the form's View in place, so the next line can still find it.
  Form->SetClosing();
  if (TAfxDocumentView* v = View()) v->Release();
}

bool TAfxDocumentFormControl::FormCloseQuery()
{
  TAfxDocumentView* v = View();
  return !v || v->CanClose();
}

void TAfxDocumentFormControl::FormKeyDown(uint16_t& key, TShiftState shift)
{
  TAfxDocumentView* v = View();
  // Only a plain F1 opens the help, not Ctrl+F1 for instance. The key goes on to the tool in
  // either case.
  if (key == VK_F1 && (shift & (ssShift | ssAlt | ssCtrl)) == 0) ApplicationHook().HelpContents();
  CurrentTool()->KeyDown(v, key, shift);
}

void TAfxDocumentFormControl::FormKeyPress(char& key)
{
  CurrentTool()->KeyPress(View(), key);
}

void TAfxDocumentFormControl::FormKeyUp(uint16_t& key, TShiftState shift)
{
  CurrentTool()->KeyUp(View(), key, shift);
}

void TAfxDocumentFormControl::FormResize()
{
  TAfxDocumentView* v = View();
  if (!Form || Form->Closing || !Form->ViewPort || !v || !v->ViewPort) return;
  try {
    QWidget* client = Form->ViewPort->viewport();
    // The view needs the new client size before its ranges and page offset are updated. The scroll
    // bars come last because they copy the results.
    v->ViewPort->SetClientSize(client->width(), client->height());
    if (v->Document) v->UpdateScrollRanges(v->Document->PageSize);
    v->UpdatePageOffset(client->width(), client->height());
    Form->ViewPort->SyncScrollBars();
  } catch (...) {
    // A failed layout leaves the form as it was; the next resize tries again.
  }
  // Cleared even after a failed layout, but not when the early return above was taken.
  FirstResize = false;
}

void TAfxDocumentFormControl::FormShow()
{
  ActivateView();
  // The constructor has already counted this form, so 1 means it is the only one. The commands
  // switched off with the last form come back on here.
  if (TAfxDocumentForm::FormCount() == 1) {
    ApplicationHook().EnableDocumentCommands();
    ApplicationHook().CommandsChanged();
    if (TAfxDocumentView* v = View()) v->SelectionChanged(false, {});
  }
}

void TAfxDocumentFormControl::ActivateView()
{
  TAfxDocumentView* v = View();
  // Focus, show and mouse events can all lead here, so repeated calls on the active view must do
  // nothing.
  if (!v || v->IsActive()) return;
  // The old view's selection is cleared first, while it is still the active view.
  if (TAfxDocumentView* active = TAfxDocumentView::GetActiveView()) active->ClearSelection();
  v->Activate();
}

// Needs a view and does not test for one, so callers check first.
void TAfxDocumentFormControl::SnapMousePoint(int& x, int& y)
{
  TAfxDocumentView* v = View();
  const TPoint doc = v->ScreenToDoc(TPoint{x, y});
  x = doc.x;
  y = doc.y;
  SnappedMousePoint = doc;
  std::string hint;
  // A connection point wins over the grid, which is tried only when no such point is found.
  if (SnapToConnectionPoint(SnappedMousePoint, hint, 255, *v)) {
    ApplicationHook().ShowSnapIndicator(true, hint);
  } else {
    SnapPointToGridIfEnabled(SnappedMousePoint, *v);
    ApplicationHook().ShowSnapIndicator(false, "");
  }
}

void TAfxDocumentFormControl::ViewClick()
{
  CurrentTool()->Click(View());
}
void TAfxDocumentFormControl::ViewDblClick()
{
  CurrentTool()->DblClick(View());
}

void TAfxDocumentFormControl::ViewDragDrop(QObject* source, int x, int y)
{
  TAfxDocumentView* v = View();
  if (!v) return;
  SnapMousePoint(x, y);
  CurrentTool()->DragDrop(v, source, x, y);
}

void TAfxDocumentFormControl::ViewDragOver(QObject* source, int x, int y, int state, bool& accept)
{
  TAfxDocumentView* v = View();
  if (!v) return;
  SnapMousePoint(x, y);
  CurrentTool()->DragOver(v, source, x, y, state, accept);
  // The hook runs after the tool and is handed the tool's answer in accept.
  ApplicationHook().DragOverView(v, Form->ViewPort, source, x, y, state, accept);
}

void TAfxDocumentFormControl::ViewEndDrag(QObject* target, int x, int y)
{
  TAfxDocumentView* v = View();
  if (!v) return;
  SnapMousePoint(x, y);
  CurrentTool()->EndDrag(v, Form->ViewPort, target, x, y);
}

void TAfxDocumentFormControl::ViewMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
  TAfxDocumentView* v = View();
  if (!v) return;
  SnapMousePoint(x, y);
  TAfxTool* tool = CurrentTool();
  // Point and button are stored before MouseDown so that the tool can already read them there. The
  // point is in document units, unsnapped.
  tool->MouseDownPoint = {x, y};
  tool->MouseDownButton = button;
  tool->MouseDown(v, button, shift, x, y);
  ApplicationHook().ViewMouseDown(v, SnappedMousePoint);
}

void TAfxDocumentFormControl::ViewMouseMove(TShiftState shift, int x, int y)
{
  TAfxDocumentView* v = View();
  if (!v) return;
  SnapMousePoint(x, y);
  // On a move the hook and the tool mark come before the tool, whereas on a press the tool comes
  // first.
  ApplicationHook().ViewMouseMove(v, SnappedMousePoint);
  MoveToolMark(v, {x, y}, SnappedMousePoint, false);
  CurrentTool()->MouseMove(v, shift, x, y);
}

void TAfxDocumentFormControl::ViewMouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
  TAfxDocumentView* v = View();
  if (!v) return;
  SnapMousePoint(x, y);
  CurrentTool()->MouseUp(v, button, shift, x, y);
}

void TAfxDocumentFormControl::Paint()
{
  // Called from the viewport's paintEvent just before it copies the view's image to the screen.
  if (TAfxDocumentView* v = View()) v->UpdateNow();
}

} // namespace tsx
