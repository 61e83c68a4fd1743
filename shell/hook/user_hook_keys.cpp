// The keys of a document window: Enter and Backspace click the current tool at the pointer,
// Escape cancels it, the arrow keys nudge the pointer; and Escape belongs to the router while it
// routes.
#include "framework/app/main_window_redraw.h"
#include "framework/app/routing_marks.h"
#include "framework/document/document.h"
#include "framework/forms/virtual_keys.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "shell/hook/user_hook.h"
#include "shell/main_window/main_form.h"

#include <QApplication>

namespace tsx {

namespace {
bool IsEscape(const TMessage& message)
{
  return message.WParam == VK_ESCAPE;
}

TShiftState KeyboardShiftState()
{
  const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
  return TShiftState((m & Qt::ShiftModifier ? ssShift : 0) |
                     (m & Qt::ControlModifier ? ssCtrl : 0));
}

// The pointer's position in the view's client area, when it is over the view.
std::optional<TPoint> PointerOver(TAfxDocumentView* view)
{
  const TToolWindowServices& services = ToolWindowServices();
  return services.positionOver ? services.positionOver(view) : std::nullopt;
}

// A press and a release of the button at the pointer, as a click there would give the tool.
bool ClickAtPointer(TAfxDocumentView* view, TMouseButton button, TShiftState shift)
{
  const std::optional<TPoint> at = PointerOver(view);
  if (!at) return false;
  const TPoint doc = view->ScreenToDoc(*at);
  TAfxTool* tool = CurrentTool();
  tool->MouseDownPoint = doc;
  tool->MouseDownButton = button;
  tool->MouseDown(view, button, shift, doc.x, doc.y);
  // The press may have changed the current tool.
  CurrentTool()->MouseUp(view, button, shift, doc.x, doc.y);
  return true;
}

// Answers whether the key was used.
bool DocumentWindowKey(uint16_t key)
{
  if (DocumentWindowCount() <= 0 || !MainForm || QApplication::activeWindow() != MainForm)
    return false;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return false;
  const TShiftState shift = KeyboardShiftState();
  switch (key) {
  case VK_RETURN:
    return ClickAtPointer(view, mbLeft, shift);
  case VK_BACK:
    return ClickAtPointer(view, mbRight, shift);
  case VK_ESCAPE:
    if (!PointerOver(view)) return false;
    CurrentTool()->Cancel(view);
    return true;
  case VK_LEFT:
  case VK_RIGHT:
  case VK_UP:
  case VK_DOWN:
    CurrentTool()->NudgePointer(view, key == VK_LEFT, key == VK_RIGHT, key == VK_UP,
                                key == VK_DOWN);
    return true;
  default:
    return false;
  }
}
} // namespace

void TUserHook::KeyDown(TMessage& message, bool& handled)
{
  // The router polls Escape itself.
  if (IsEscape(message) && RoutingInProgress) {
    handled = true;
    return;
  }
  if (DocumentWindowKey(uint16_t(message.WParam))) {
    handled = true;
    return;
  }
  TAfxHook::KeyDown(message, handled);
}

void TUserHook::KeyUp(TMessage& message, bool& handled)
{
  if (IsEscape(message) && RoutingInProgress) {
    RoutingInProgress = false;
    handled = true;
    return;
  }
  TAfxHook::KeyUp(message, handled);
}

void TUserHook::KeyChar(TMessage& message, bool& handled)
{
  if (IsEscape(message) && RoutingInProgress) {
    handled = true;
    return;
  }
  TAfxHook::KeyChar(message, handled);
}

void TUserHook::HandleClipboardDestroyed(TMessage&, bool& handled)
{
  handled = false;
}

void TUserHook::ClipboardDestroyed(TMessage&, bool&) {}

} // namespace tsx
