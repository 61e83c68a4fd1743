/*
 * Keeps a connection stretched between its partners. Entries 0 and 1 of LinkPoints name the two
 * partners; whenever a link is made or a move is reported, UpdateEnds reads both partner points,
 * sets the bounds from them and then refreshes the line support, whose ends are relative to those
 * bounds.
 */
#include "drawing/links/link_connection_obj.h"

#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"

namespace tsx {

void TAfxDocumentObjLineSupport::Load(TStream& s)
{
  TAfxPersistent::Load(s);
  LineOwner = ReadStreamLink<TAfxDocumentObj>(s);
  LineStart = ReadStreamPoint(s);
  LineEnd = ReadStreamPoint(s);
}

void TAfxDocumentObjLineSupport::Store(TStream& s)
{
  TAfxPersistent::Store(s);
  WriteStreamObject(s, LineOwner);
  WriteStreamPoint(s, LineStart);
  WriteStreamPoint(s, LineEnd);
}

void TAfxDocumentObjLineSupport::SetLineEnds(TPoint a, TPoint b)
{
  // With the owner's top-left at 100, 50, an end at 120, 80 is kept as 20, 30. Without an owner
  // the ends stay in document coordinates.
  const TPoint origin = LineOwner ? LineOwner->Bounds.TopLeft() : TPoint{0, 0};
  LineStart = {a.x - origin.x, a.y - origin.y};
  LineEnd = {b.x - origin.x, b.y - origin.y};
}

void TAfxDocumentLinkConnectionObj::CreateConnection(TAfxDocumentLinkObj& a, TAfxDocumentLinkObj& b,
                                                     int pa, int pb, TAfxDocumentView* view)
{
  EndA = a.LinkPointInDocument(pa);
  EndB = b.LinkPointInDocument(pb);
  CreateRect(NormalizeRect(TRect{EndA.x, EndA.y, EndB.x, EndB.y}));
  if (view) Page = view->Page;
}

void TAfxDocumentLinkConnectionObj::Load(TStream& s)
{
  TAfxDocumentLinkObj::Load(s);
  LineSupport = ReadOwnedStreamObject<TAfxDocumentObjLineSupport>(s);
  EndA = ReadStreamPoint(s);
  EndB = ReadStreamPoint(s);
}

void TAfxDocumentLinkConnectionObj::Store(TStream& s)
{
  TAfxDocumentLinkObj::Store(s);
  WriteStreamObject(s, LineSupport.get());
  WriteStreamPoint(s, EndA);
  WriteStreamPoint(s, EndB);
}

void TAfxDocumentLinkConnectionObj::Initialize()
{
  TAfxDocumentLinkObj::Initialize();
  // EndA and EndB must be set by now, and the base has run first because SetLineEnds reads the
  // bounds.
  LineSupport = std::make_unique<TAfxDocumentObjLineSupport>(this);
  LineSupport->SetLineEnds(EndA, EndB);
}

bool TAfxDocumentLinkConnectionObj::UpdateEnds()
{
  const auto& a = LinkPoints[0];
  const auto& b = LinkPoints[1];
  auto* pa = a ? dynamic_cast<TAfxDocumentLinkObj*>(LivePartner(*a)) : nullptr;
  auto* pb = b ? dynamic_cast<TAfxDocumentLinkObj*>(LivePartner(*b)) : nullptr;
  // One missing or deleted partner is enough to leave the ends, bounds and line support as they
  // were.
  if (!pa || !pb) return false;
  EndA = pa->LinkPointInDocument(a->PartnerPoint);
  EndB = pb->LinkPointInDocument(b->PartnerPoint);
  // Must come before SetLineEnds, which measures from the new top-left. A change of bounds starts
  // a propagation of its own, which comes back here through LinkedObjectMoved; with the partners
  // unmoved it finds the same ends, and the recursion stops.
  SetBounds(TRect{EndA.x, EndA.y, EndB.x, EndB.y}, nullptr);
  if (LineSupport) LineSupport->SetLineEnds(EndA, EndB);
  return true;
}

void TAfxDocumentLinkConnectionObj::LinkedObjectMoved(int point)
{
  if (point == -1) UpdateEnds();
}

void TAfxDocumentLinkConnectionObj::LinkTo(int ownPoint, int partnerPoint, TAfxDocumentObj* partner)
{
  TAfxDocumentLinkObj::LinkTo(ownPoint, partnerPoint, partner);
  // False until both ends are tied, so the first of the two links changes nothing visible.
  if (UpdateEnds()) Invalidate();
}

TPoint TAfxDocumentLinkConnectionObj::LinkPointPosition(int point)
{
  return point == 0 ? TPoint{0, 0} : TPoint{100, 100};
}

} // namespace tsx
