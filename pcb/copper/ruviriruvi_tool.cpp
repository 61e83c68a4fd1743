/*
 * Starts a net of no length at the press point and, on release, adds it to the page and hands it
 * to the router.
 */
#include "pcb/copper/ruviriruvi_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/route_connection_service.h"

namespace tsx {

TTrackAssistTool& TrackAssistTool()
{
  static TTrackAssistTool tool;
  return tool;
}

TTrackAssistTool::TTrackAssistTool()
    : TCornerDragTool(TrackAssistToolId, RuvirIruviToolButton, RuvirIruviStartHint,
                      RuvirIruviEndHint)
{
}

std::unique_ptr<TAfxDocumentObj> TTrackAssistTool::Begin(TPoint p, TShiftState)
{
  return CreateNetBetween(p, p);
}

void TTrackAssistTool::Finish(TAfxDocumentView& view, std::unique_ptr<TAfxDocumentObj> net)
{
  const TRect r = net->Bounds;
  TAfxDocument* doc = view.GetDocument();
  // A click without a drag ends here, before an undo step is stored.
  if (r.TopLeft() == r.BottomRight() || !doc) return;
  StoreUndo(doc, "RuvirIruvi");
  // The flips record the drag's direction before NormaliseBounds orders the edges: from x 300 to
  // 100 sets FlipX.
  net->FlipX = r.right < r.left;
  net->FlipY = r.bottom < r.top;
  net->NormaliseBounds();
  auto* added = static_cast<TNetObj*>(doc->AddObjectToPage(view.GetPage(), std::move(net)));
  // The tool is not current while the router works; the router may delete the connection.
  ApplicationHook().RestoreDefaultTool();
  // The destructor also runs when the router throws, so the tool becomes current again.
  struct TBackToThisTool
  {
    TAfxTool* tool;
    ~TBackToThisTool() { TAfxTool::MakeCurrent(tool); }
  } back{this};
  RouteConnectionService().RouteRuvirIruvi(*doc, *added);
}

} // namespace tsx
