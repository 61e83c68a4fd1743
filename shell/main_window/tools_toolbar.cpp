#include "shell/main_window/tools_toolbar.h"

#include "framework/app/afx_app.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"


namespace tsx {

void MakeToolCurrent(TAfxTool& tool)
{
  TAfxTool::MakeCurrent(&tool);
}

void DesignDeleteClick()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (view && !view->Selection.empty()) {
    AfxApp.EditDelete();
    MakeToolCurrent(SelectTool());
    return;
  }
  MakeToolCurrent(DeleteTool());
}

void ZoomToPercent(int percent)
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomTo(v, percent);
}
void ZoomInClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomBy(v, ZoomStep);
}
void ZoomOutClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomBy(v, -ZoomStep);
}
void ZoomToPageClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomToPage(v);
}
void ZoomToSelectionClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomToSelection(v);
}
void ZoomToDesignClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomToDesign(v);
}

} // namespace tsx
