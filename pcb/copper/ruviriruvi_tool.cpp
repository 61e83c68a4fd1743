#include "pcb/copper/ruviriruvi_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "pcb/copper/placing_outline.h"
#include "pcb/copper/route_connection_service.h"

namespace tsx {

TTrackAssistTool& TrackAssistTool()
{
  static TTrackAssistTool tool;
  return tool;
}

TTrackAssistTool::TTrackAssistTool() : TAfxTool(TrackAssistToolId)
{
  ToolbarCommand = RuvirIruviToolButton;
}
TTrackAssistTool::~TTrackAssistTool() = default;

void TTrackAssistTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(RuvirIruviStartHint);
  MarkPcbTool(*this, true);
}

void TTrackAssistTool::Deactivate()
{
  // A connection still being dragged goes with the tool; it was never in a document.
  if (Drawing && Net && view_) DrawPlacingOutline(*Net, *view_);
  Reset();
  TAfxTool::Deactivate();
  MarkPcbTool(*this, false);
}

void TTrackAssistTool::Reset()
{
  Net.reset();
  Drawing = false;
  view_ = nullptr;
}

void TTrackAssistTool::Cancel(TAfxDocumentView*)
{
  if (!Drawing) ApplicationHook().RestoreDefaultTool();
}

void TTrackAssistTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x,
                                 int y)
{
  if (!view || Drawing) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  Net = CreateNetBetween(p, p);
  view_ = view;
  DrawPlacingOutline(*Net, *view);
  SetToolHint(RuvirIruviEndHint);
  Drawing = true;
}

void TTrackAssistTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Drawing || !Net || view != view_) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  const TRect r = ClampRect({Net->Bounds.left, Net->Bounds.top, p.x, p.y});
  if (r == Net->Bounds) return;
  DrawPlacingOutline(*Net, *view);
  Net->Bounds = r; // not normalised while dragging
  DrawPlacingOutline(*Net, *view);
}

void TTrackAssistTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!Drawing || !Net || view != view_) return;
  Drawing = false;
  DrawPlacingOutline(*Net, *view);
  std::unique_ptr<TNetObj> net = std::move(Net);
  view_ = nullptr;
  const TRect r = net->Bounds;
  TAfxDocument* doc = view->GetDocument();
  if (r.TopLeft() == r.BottomRight() || !doc) return;
  StoreUndo(doc, "RuvirIruvi");
  net->FlipX = r.right < r.left;
  net->FlipY = r.bottom < r.top;
  net->NormaliseBounds();
  auto* added = static_cast<TNetObj*>(doc->AddObjectToPage(view->GetPage(), std::move(net)));
  SetToolHint(RuvirIruviStartHint);
  // The tool is not current while the router works; the router may delete the connection.
  ApplicationHook().RestoreDefaultTool();
  struct TBackToThisTool
  {
    TAfxTool* tool;
    ~TBackToThisTool() { TAfxTool::MakeCurrent(tool); }
  } back{this};
  RouteConnectionService().RouteRuvirIruvi(*doc, *added);
}

} // namespace tsx
