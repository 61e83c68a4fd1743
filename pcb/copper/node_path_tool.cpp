/*
 * Turns clicks into a polyline. The first press makes a two-node line that the tool owns in
 * pending_, and its last node then floats with the pointer, shown by an XOR band. The second press
 * hands the line to the page. Fixing a node fits the bounds, turns the nodes back into document
 * points and appends a new floating node. Right click, Esc, deactivation and Reset end the line
 * through Complete, which drops the floating node. Track, View and document_ are plain pointers,
 * so TrackLost tests whether they still belong to something open.
 */
#include "pcb/copper/node_path_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/hidden_layer_question.h"
#include "pcb/copper/node_path_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace tsx {

namespace {
constexpr TColor White = 0x00FFFFFF;
constexpr int DragCursor = 1016;
} // namespace

TNodePathTool::TNodePathTool(int16_t id, const TNodePathToolTexts& texts)
    : TAfxTool(id), texts_(texts)
{
}

TNodePathTool::~TNodePathTool() = default;

void TNodePathTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(ToolCursor());
  if (HintsOnActivate()) SetToolHint(texts_.startHint);
  MarkPcbTool(*this, true);
  Drawing = BandShown = DoubleClick = false;
  NoTrack = true;
  Track = nullptr;
  Active = true;
}

void TNodePathTool::Deactivate()
{
  if (!NoTrack && Track && !TrackLost()) {
    // The band goes first, since Complete drops the node it is drawn to.
    EraseBand();
    Complete();
  }
  TAfxTool::Deactivate();
  MarkPcbTool(*this, false);
  EnableStatusPrompts();
  Active = false;
}

void TNodePathTool::Reset()
{
  // Undo is about to replace the page: a track in progress is finished as it stands (its
  // document-point nodes fitted) so that the page being kept holds no half-drawn track.
  if (!NoTrack && Track) {
    BandShown = false; // the view is repainted with the new page
    Complete(false);
  }
  Drawing = BandShown = false;
  NoTrack = true;
  Track = nullptr;
}

TPoint TNodePathTool::Constrain(TPoint p) const
{
  const int dx = std::abs(p.x - Anchor.x), dy = std::abs(p.y - Anchor.y);
  switch (AngleMode) {
  case Angle45: {
    // With the anchor at (0,0), (100,40) is flat enough to become (100,0), as 80 < 100. (100,60)
    // fails both tests and goes on the diagonal at the shorter distance, giving (60,60).
    if (2 * dy < dx) return {p.x, Anchor.y};
    if (2 * dx < dy) return {Anchor.x, p.y};
    const int m = std::min(dx, dy);
    auto s = [](int v) { return v < 0 ? -1 : 1; };
    return {Anchor.x + m * s(p.x - Anchor.x), Anchor.y + m * s(p.y - Anchor.y)};
  }
  case Angle90:
    // Equal distances count as vertical: (50,50) from (0,0) gives (0,50).
    return dx > dy ? TPoint{p.x, Anchor.y} : TPoint{Anchor.x, p.y};
  default:
    return p;
  }
}

TPoint TNodePathTool::SnapPress(TAfxDocumentView& view, TPoint p) const
{
  return SnapToolPoint(view, p);
}

TPoint TNodePathTool::PressPoint(TAfxDocumentView& view, int x, int y) const
{
  return Constrain(SnapPress(view, {x, y}));
}

// The XOR pen makes a second call with the same two nodes remove the line again. The last two
// nodes must therefore not change while BandShown is set.
void TNodePathTool::DrawBand()
{
  if (!Track || !View || Track->NodeCount() < 2 || !View->ViewPort) return;
  TCanvas& canvas = View->GetCanvas();
  View->SetDefaultPens(canvas);
  canvas.SetPenColor(White);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(DrawingState().SolidDragOutline ? psInsideFrame : psDot);
  canvas.SetPenMode(pmXor);
  canvas.SetBrushColor(0);
  canvas.SetBrushStyle(bsSolid);
  const int n = Track->NodeCount();
  const TPoint a = View->DocToScreen(Track->Path.Nodes[size_t(n - 2)]);
  const TPoint b = View->DocToScreen(Track->Path.Nodes[size_t(n - 1)]);
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
  View->SurfaceChanged();
}

void TNodePathTool::EraseBand()
{
  if (BandShown) DrawBand();
  BandShown = false;
}

void TNodePathTool::MoveBand(TPoint q)
{
  if (!Track) return;
  TPoint& last = Track->Path.Nodes[size_t(Track->NodeCount() - 1)];
  if (BandShown && q == last) return;
  // The old band has to be erased before the node changes, because DrawBand takes its end points
  // from the nodes.
  if (BandShown) DrawBand();
  last = q;
  DrawBand();
  BandShown = true;
}

bool TNodePathTool::TrackLost()
{
  if (!Track) return false;
  const auto& docs = DocState().DocumentList;
  // document_ may point at a closed document, so it is only compared here. Its Views are read once
  // it has been found in the list.
  const bool open = std::find(docs.begin(), docs.end(), document_) != docs.end();
  const bool shown = open && std::find(document_->Views.begin(), document_->Views.end(), View) !=
                                 document_->Views.end();
  // A pending line is on no page yet, so an open document and view are enough. Later the line must
  // also still be on the first page.
  if (shown &&
      (pending_ || (document_->FirstPage() && document_->FirstPage()->IndexOf(Track) >= 0)))
    return false;
  // Frees a line the tool still owns. One already handed to the document is just forgotten.
  pending_.reset();
  Track = nullptr;
  View = nullptr;
  return true;
}

void TNodePathTool::DiscardTrack()
{
  TNodePathObj* t = Track;
  // Cleared before the line goes, so that Track never points at a freed object.
  Track = nullptr;
  if (pending_) {
    pending_.reset();
    return;
  }
  if (t && t->Document && t->Page) t->Delete();
}

void TNodePathTool::Complete(bool select)
{
  if (!NoTrack && Track && !TrackLost()) {
    TNodePath& path = Track->Path;
    path.ActiveNode = NoActiveNode;
    // The last node is the rubber band, except once the 200th node is fixed.
    const bool full = path.NodeCount >= MaxPathNodes && !path.PendingLastNode;
    // After the 200th node is fixed the nodes are relative to the bounds, while RecalcBounds below
    // needs document points.
    Track->MakeNodesAbsolute();
    // Nodes A, B and a band end C count 3, become 2 and are kept as A-B. After a single press the
    // count falls from 2 to 1 and the line is discarded.
    if (!full && path.NodeCount > 0) --path.NodeCount;
    while (path.NodeCount >= 2 &&
           path.Nodes[size_t(path.NodeCount - 1)] == path.Nodes[size_t(path.NodeCount - 2)])
      --path.NodeCount;
    TAfxDocumentView* view = ActiveDocumentView();
    if (path.NodeCount >= 2 && !pending_) {
      Track->RecalcBounds(view, false, path.NodeCount - 1);
      if (view && select) {
        if (SelectsCompletedLine()) {
          view->ClearSelection();
          view->Select(Track, false);
        }
        view->NotifySelectionChanged();
      }
      Track = nullptr;
    } else {
      DiscardTrack();
    }
  }
  // This is reached without a line too, so after a loss the next left press starts a new one.
  BandShown = Drawing = false;
  NoTrack = true;
  Track = nullptr;
  EnableStatusPrompts();
  SetToolHint(texts_.startHint);
}

void TNodePathTool::Cancel(TAfxDocumentView*)
{
  if (!Track || TrackLost()) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  EraseBand();
  Complete();
}

void TNodePathTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x,
                              int y)
{
  if (!view) return;
  // A loss has cleared Track, so Complete only resets the state and this press can begin a new
  // line.
  if (TrackLost()) Complete();
  if (button == mbRight) {
    if (DoubleClick) return;
    if (Track) {
      EraseBand();
      Complete();
    } else {
      ApplicationHook().RestoreDefaultTool();
    }
    return;
  }
  // DblClick sets the flag and the next release clears it, so presses in between fix no node.
  if (button != mbLeft || DoubleClick) return;
  const TPoint p = SnapPress(*view, {x, y});
  if (NoTrack) {
    TAfxDocumentView* active = ActiveDocumentView() ? ActiveDocumentView() : view;
    // A false answer ends the press before any state changes, so no line is started.
    if (!OfferToShowLayer(*view, LineLayer(*active), texts_.layerHiddenQuestion)) return;
    Anchor = p;
    SetToolHint(texts_.endHint);
    DisableStatusPrompts();
    pending_ = CreateLine(p, *active);
    Track = pending_.get();
    NodeIndex = 1;
    View = view;
    document_ = view->GetDocument();
    NoTrack = false;
    DrawBand();
    BandShown = true;
  } else {
    if (!Track) return;
    // Constrain still measures from the previous anchor here, and its result anchors the next
    // segment. The node being fixed stays where MoveBand last put it.
    Anchor = Constrain(p);
    // The band is off, for instance, after a drag has left the view. A press then ends the line
    // instead of fixing a node.
    if (!BandShown) {
      Complete();
      return;
    }
    TNodePath& path = Track->Path;
    if (path.NodeCount == 2 && pending_) {
      // The undo state is stored before the line joins the page. Later nodes find pending_ empty
      // and add no further step.
      StoreUndo(document_, texts_.undoCaption);
      document_->AddObjectToPage(View->GetPage(), std::move(pending_));
    }
    const int n = path.NodeCount;
    // A press on the previous node fixes nothing, and the same floating node stays in use.
    if (!(path.Nodes[size_t(n - 1)] == path.Nodes[size_t(n - 2)])) {
      EraseBand();
      Track->RecalcBounds(View, false, n - 1);
      // The repaint must be finished before the next band is drawn. Painting over an XOR band
      // would make its later erasure leave a stray line.
      View->UpdateNow();
      // At the limit no floating node is added and the band stays off. MouseUp then completes the
      // line.
      if (Track->NodeCount() < MaxPathNodes) {
        Track->MakeNodesAbsolute();
        Track->AppendNode(path.Nodes[size_t(n - 1)]);
        path.PendingLastNode = true;
        NodeIndex = uint8_t(path.NodeCount - 1);
        DrawBand();
        BandShown = true;
      }
    }
  }
  Track->Path.ActiveNode = NodeIndex;
  Drawing = true;
  if (document_ && !TrackLost()) PressAccepted(*document_);
}

void TNodePathTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Drawing || !BandShown || !Track || view != View) return;
  const TPoint q = PressPoint(*view, x, y);
  MoveBand(q);
}

void TNodePathTool::MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState, int x, int y)
{
  if (Drawing && Track && view) {
    // Erasing also clears BandShown, so MoveBand below draws even when the point has not changed.
    EraseBand();
    if (Track->NodeCount() >= MaxPathNodes && !Track->Path.PendingLastNode) {
      Complete();
      if (PcbDefaults().InfoMessages) ShowMessageBox(texts_.fullMessage, mkInformation, mbOK);
    } else {
      view->SetCursor(UseWindowsCursor ? 0 : DragCursor);
      MoveBand(PressPoint(*view, x, y));
    }
  }
  DoubleClick = false;
}

void TNodePathTool::DragOver(TAfxDocumentView* view, QObject*, int x, int y, int state,
                             bool& accept)
{
  accept = false;
  if (!Drawing || !Track || view != View) return;
  if (state == 1) { // left the view
    // Drawing stays set, so coming back into the view places the floating node afresh and shows
    // the band again.
    EraseBand();
    return;
  }
  const TPoint q = PressPoint(*view, x, y);
  if (!BandShown) {
    Track->Path.Nodes[size_t(Track->NodeCount() - 1)] = q;
    DrawBand();
    BandShown = true;
  } else {
    MoveBand(q);
  }
  accept = true;
}

} // namespace tsx
