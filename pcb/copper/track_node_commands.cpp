/*
 * Edits the nodes of a track or similar path from its context menu. UpdateNodeMenu records the
 * path, the node or segment hit and the allowed commands in one shared menu state, which the
 * commands read later. An edit stores undo first, then makes the nodes absolute, changes the array
 * and recalculates the bounds.
 */
#include "pcb/copper/track_node_commands.h"

#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "pcb/copper/node_path_obj.h"

namespace tsx {

namespace {

TNodePathObj* MenuTrack()
{
  TTrackNodeMenu& m = TrackNodeMenu();
  // The index is checked again because the path may have changed since it was recorded.
  if (!m.Track || m.Index < 0 || m.Index >= m.Track->NodeCount()) return nullptr;
  return m.Track;
}

} // namespace

TTrackNodeMenu& TrackNodeMenu()
{
  static TTrackNodeMenu menu;
  return menu;
}

void UpdateNodeMenu(TNodePathObj& track, TPoint client, TAfxDocumentView& view)
{
  TTrackNodeMenu& m = TrackNodeMenu();
  m.Track = &track;
  const int n = track.NodeCount();
  int node = -1;
  for (THandleCode code : track.GetHandles()) {
    const TRect h = track.GetHandleRect(code, &view);
    if (client.x >= h.left && client.x <= h.right && client.y >= h.top && client.y <= h.bottom) {
      // A handle's code serves as its node index.
      node = code;
      break;
    }
  }
  if (node >= 0) {
    m.Index = node;
    m.AddEnabled = false;
    m.DeleteEnabled = true;
  } else {
    m.ClickPoint = view.ScreenToDoc(client);
    // Here Index names a segment, which runs from node Index to the next one.
    m.Index = track.SegmentAt(m.ClickPoint, &view);
    m.AddEnabled = true;
    m.DeleteEnabled = false;
  }
  // Only an inner node can split the path: with four nodes, 1 or 2.
  m.BreakEnabled = m.Index > 0 && m.Index < n - 1;
  m.FlattenEnabled = n > 2;
}

void AddTrackNode()
{
  TNodePathObj* t = MenuTrack();
  if (!t) return;
  TTrackNodeMenu& m = TrackNodeMenu();
  if (t->NodeCount() >= MaxPathNodes) {
    ShowMessageBox("Unable to add node: This " + t->GetHandleName(0) +
                       " already contains the maximum number of nodes.",
                   mkError, mbCancel);
    return;
  }
  TAfxDocumentView* view = ActiveDocumentView();
  StoreUndo(t->Document, "Add Node");
  t->MakeNodesAbsolute();
  TNodePath& path = t->Path;
  const int k = m.Index;
  // Runs from the end so that no node is overwritten before it is moved. With four nodes and k =
  // 1, nodes 3 and 2 move to 4 and 3, and the new one takes slot 2.
  for (int i = path.NodeCount - 1; i > k; --i)
    path.Nodes[size_t(i + 1)] = path.Nodes[size_t(i)];
  path.Nodes[size_t(k + 1)] = view ? SnapToolPoint(*view, m.ClickPoint) : m.ClickPoint;
  ++path.NodeCount;
  t->RecalcBounds(view, true, 0);
}

void DeleteTrackNode()
{
  TNodePathObj* t = MenuTrack();
  if (!t) return;
  TTrackNodeMenu& m = TrackNodeMenu();
  if (t->NodeCount() <= 2) {
    if (ShowMessageBox("Deleting this node will delete the entire " + t->GetHandleName(0) +
                           ". Do you wish to continue?",
                       mkQuestion, mbYes | mbNo) != mrYes)
      return;
    StoreUndo(t->Document, "Delete Node");
    // Cleared before the deletion so that the menu state keeps no pointer to the deleted path.
    m.Track = nullptr;
    t->Delete();
    return;
  }
  StoreUndo(t->Document, "Delete Node");
  t->MakeNodesAbsolute();
  TNodePath& path = t->Path;
  for (int i = m.Index; i + 1 < path.NodeCount; ++i)
    path.Nodes[size_t(i)] = path.Nodes[size_t(i + 1)];
  --path.NodeCount;
  t->RecalcBounds(ActiveDocumentView(), true, 0);
}

void BreakTrack()
{
  TNodePathObj* t = MenuTrack();
  if (!t) return;
  const int k = TrackNodeMenu().Index;
  if (k <= 0 || k >= t->NodeCount() - 1 || !t->Document || !t->Page) return;
  TAfxDocumentView* view = ActiveDocumentView();
  // Made before the undo step, so a refusal leaves no empty step behind.
  auto second = t->CreateBreakPart(t->NodePosition(k), t->NodePosition(k + 1), view);
  if (!second) return;
  StoreUndo(t->Document, "Break " + t->GetKindName());
  t->MakeNodesAbsolute();
  const TNodePath& path = t->Path;
  // The new part already has nodes k and k + 1. With five nodes and k = 2 it receives node 4 here,
  // while the old part keeps 0 to 2; both share node 2 and still meet.
  for (int i = k + 2; i < path.NodeCount; ++i)
    second->AppendNode(path.Nodes[size_t(i)]);
  auto* added =
      static_cast<TNodePathObj*>(t->Document->AddObjectToPage(t->Page, std::move(second)));
  added->RecalcBounds(view, true, 0);
  // Shortened only after the tail has been copied.
  t->Path.NodeCount = int16_t(k + 1);
  t->RecalcBounds(view, true, 0);
}

void FlattenTrack()
{
  TNodePathObj* t = MenuTrack();
  if (!t || t->NodeCount() < 2) return;
  StoreUndo(t->Document, "Flatten " + t->GetKindName());
  t->MakeNodesAbsolute();
  TNodePath& path = t->Path;
  // The last node moves to slot 1, leaving a straight line between the two ends.
  path.Nodes[1] = path.Nodes[size_t(path.NodeCount - 1)];
  path.NodeCount = 2;
  t->RecalcBounds(ActiveDocumentView(), true, 0);
}

void AddNodeAtPointer(TNodePathObj& track)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  TPoint client;
  if (const auto& over = ToolWindowServices().positionOver)
    if (auto p = over(view)) client = *p;
  TTrackNodeMenu& m = TrackNodeMenu();
  m.Track = &track;
  m.ClickPoint = view->ScreenToDoc(client);
  // A negative index from a miss is caught by MenuTrack, and nothing is added.
  m.Index = track.SegmentAt(m.ClickPoint, view);
  AddTrackNode();
}

} // namespace tsx
