/*
 * Turns mouse presses on a page into selected, new or edited texts. A left press on a text selects
 * it and remembers it in PressedText; one elsewhere opens the text dialog and adds the result to
 * the document at the snapped point. DblClick then edits the remembered text, so it depends on the
 * MouseDown before it. Both links are plain pointers that Reset must clear before their document
 * goes.
 */
#include "drawing/text/text_tool.h"

#include "drawing/shapes/drawing_tool_display.h"
#include "drawing/text/edit_text_dialog.h"
#include "drawing/text/text_obj.h"
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"

#include <algorithm>

namespace tsx {

namespace {

const char* const PlaceHint = "Click where the text is to be placed.";

// The link still names an object of the view's page (it is never followed otherwise).
bool IsOnPage(const TAfxDocumentView& view, const TAfxDocumentObj* obj)
{
  // Only addresses are compared, so obj itself is not read and may already be gone.
  if (!obj || !view.Page) return false;
  const auto& objects = view.Page->Objects;
  return std::any_of(objects.begin(), objects.end(),
                     [obj](const auto& o) { return o.get() == obj; });
}

} // namespace

TAfxTextTool::TAfxTextTool() : TAfxTool(TextToolId)
{
  ToolbarCommand = TextToolButton;
}

TAfxTextTool& TextTool()
{
  static TAfxTextTool tool;
  return tool;
}

void SetTextToolMenuItem(void* menuItem)
{
  TextTool().MenuItem = menuItem;
}

void TAfxTextTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(TextToolCursor);
  ShowDrawingToolCurrent(*this, true);
  SetToolHint(PlaceHint);
}

void TAfxTextTool::Deactivate()
{
  TAfxTool::Deactivate();
  ShowDrawingToolCurrent(*this, false);
}

void TAfxTextTool::Reset()
{
  PressedText = nullptr;
  CreatedText = nullptr;
}

void TAfxTextTool::Cancel(TAfxDocumentView*)
{
  ApplicationHook().RestoreDefaultTool();
}

void TAfxTextTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x, int y)
{
  PressedText = nullptr;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft || !view || !view->Page || !view->Document) return;
  TAfxDocumentObj* hit = view->Page->ObjectAt(view, {x, y}, AllLayers);
  if (hit && hit->IsA(TAfxTextObj::StaticClass())) {
    view->Select(hit, false);
    view->NotifySelectionChanged();
    PressedText = static_cast<TAfxTextObj*>(hit);
    return;
  }
  view->ClearSelection();
  const TPoint p = SnapToolPoint(*view, {x, y});
  std::string text;
  if (!EditTextDialog(text, TextCapacity) || text.empty()) return;
  auto made = std::make_unique<TAfxTextObj>();
  // The one-unit rectangle only marks the place; UpdateBounds below gives it the measured size.
  // The undo step comes after the dialog, so a cancelled or empty text leaves none.
  made->CreateText({p.x, p.y, p.x + 1, p.y + 1}, text);
  StoreUndo(view->Document, "Text");
  // Taken before the move, which empties made.
  TAfxTextObj* added = made.get();
  view->Document->AddObject(std::move(made));
  added->UpdateBounds();
  added->UpdateLineCache();
  view->Select(added, false);
  view->NotifySelectionChanged();
  CreatedText = added;
  SetToolCursor(TextToolCursor);
  SetToolHint(PlaceHint);
}

void TAfxTextTool::DblClick(TAfxDocumentView* view)
{
  if (!view || !IsOnPage(*view, PressedText)) return;
  std::string text = PressedText->Text;
  if (EditTextDialog(text, TextCapacity) && !text.empty()) {
    view->DrawSelectionHandles();
    PressedText->SetText(text);
    view->DrawSelectionHandles();
  }
  // Reached after a cancelled or empty answer too; an empty text leaves the old one as it was.
  ApplicationHook().ObjectEdited();
}

} // namespace tsx
