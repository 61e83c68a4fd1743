#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_obj.h"

#include <cstdlib>

namespace tsx {

namespace {

bool Near(TPoint p, TPoint centre)
{
  return std::abs(p.x - centre.x) <= PadFollowDistance &&
         std::abs(p.y - centre.y) <= PadFollowDistance;
}

// Nodes whose position before the move lay on the old centre go to the new one.
void FollowWithTrack(TPCBTrackObj& track, TPoint oldCentre, TPoint newCentre,
                     TAfxDocumentView* view)
{
  bool moved = false;
  for (int i = 0; i < track.NodeCount(); ++i) {
    if (!Near(track.Path.CachedNodes[size_t(i)], oldCentre)) continue;
    if (!moved) track.MakeNodesAbsolute();
    moved = true;
    track.Path.Nodes[size_t(i)] = newCentre;
  }
  if (moved) track.RecalcBounds(view, true, 0);
}

void FollowWithNet(TNetObj& net, TPoint oldCentre, TPoint newCentre, TAfxDocumentView* view)
{
  bool moved = false;
  if (Near(net.ReferenceStart, oldCentre)) {
    net.CurrentStart = newCentre;
    moved = true;
  }
  if (Near(net.ReferenceEnd, oldCentre)) {
    net.CurrentEnd = newCentre;
    moved = true;
  }
  if (!moved) return;
  const TPoint s = net.CurrentStart, e = net.CurrentEnd;
  net.Invalidate();
  net.FlipX = e.x < s.x;
  net.FlipY = e.y < s.y;
  net.SetBounds(NormalizeRect({s.x, s.y, e.x, e.y}), view);
}

} // namespace

void FollowMovedPad(TAfxDocumentObj& pad, TPoint oldCentre, TPoint newCentre,
                    TAfxDocumentView* view)
{
  if (oldCentre == newCentre) return;
  TAfxDocumentPage* page = pad.GetTopParent()->GetPage();
  if (!page) return;
  const bool netsLocked = PcbDefaults().NetsLocked;
  // What moves with the selection is left to its own move; locked nets can't be moved by the
  // user, so they follow even when selected.
  const auto selected = [view](const TAfxDocumentObj* o) { return view && view->IsSelected(o); };
  for (const auto& o : page->Objects) {
    if (!o) continue;
    if (o->IsA(TPCBTrackObj::StaticClass())) {
      if (!selected(o.get()))
        FollowWithTrack(static_cast<TPCBTrackObj&>(*o), oldCentre, newCentre, view);
    } else if (o->IsA(TNetObj::StaticClass())) {
      if (netsLocked || !selected(o.get()))
        FollowWithNet(static_cast<TNetObj&>(*o), oldCentre, newCentre, view);
    }
  }
}

} // namespace tsx
