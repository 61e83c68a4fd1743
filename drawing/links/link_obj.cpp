/*
 * Ties objects on one page together and passes moves along the ties. In memory a link holds the
 * partner's address; in a stream it holds a page, an index in that page's list and a point number,
 * which AfterLoad turns back into an address once the page's objects are there. LivePartner checks
 * that address against the page before it is followed. SetBounds starts a propagation when the
 * bounds really change, and a stamp shared through one counter keeps it from visiting an object
 * twice.
 */
#include "drawing/links/link_obj.h"

#include "framework/app/clipboard_objects.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

namespace tsx {

int16_t IndexOnPage(const TAfxDocumentObj* object)
{
  if (!object || !object->Page) return -1;
  const auto& objects = object->Page->Objects;
  // The limit keeps the index within int16_t: 32766 is the last one found, and an object beyond it
  // counts as not on the page.
  for (size_t i = 0; i < objects.size() && i < 0x7FFF; ++i)
    if (objects[i].get() == object) return int16_t(i);
  return -1;
}

void TAfxDocumentObjLinkPoint::Load(TStream& s)
{
  TAfxPersistent::Load(s);
  PartnerPage = ReadStreamLink<TAfxDocumentPage>(s);
  // An index of -1 is written as the word 0xFFFF and becomes -1 again through the cast.
  PartnerIndex = int16_t(ReadStreamWord(s));
  PartnerPoint = uint8_t(ReadStreamWord(s) & 0xFF);
  Partner = nullptr;
}

void TAfxDocumentObjLinkPoint::Store(TStream& s)
{
  // The partner is found again by its place in the list as it is now.
  if (Partner) PartnerIndex = IndexOnPage(Partner);
  TAfxPersistent::Store(s);
  WriteStreamObject(s, PartnerPage);
  WriteStreamWord(s, uint16_t(PartnerIndex));
  WriteStreamWord(s, PartnerPoint);
}

uint16_t& LinkMoveStamp()
{
  static uint16_t stamp = 0;
  return stamp;
}

TAfxDocumentLinkObj::~TAfxDocumentLinkObj()
{
  for (auto& entry : LinkPoints)
    entry.reset();
}

void TAfxDocumentLinkObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  // Exactly sixteen entries are read, empty ones included, matching Store, which writes a null
  // object for each unused point.
  for (auto& entry : LinkPoints)
    entry = ReadOwnedStreamObject<TAfxDocumentObjLinkPoint>(s);
}

TAfxDocumentObj* TAfxDocumentLinkObj::LivePartner(const TAfxDocumentObjLinkPoint& entry) const
{
  // Found by address alone: a partner deleted since the link was made is not touched.
  if (!entry.Partner || !Page) return nullptr;
  // An object on another page is not found either, so such a link counts as gone.
  for (const auto& o : Page->Objects)
    if (o.get() == entry.Partner) return o.get();
  return nullptr;
}

void TAfxDocumentLinkObj::Store(TStream& s)
{
  // A link whose partner has gone (never found, or deleted from the page) is not kept; the
  // others name this page, where their partners are.
  for (auto& entry : LinkPoints) {
    if (!entry) continue;
    // Storing therefore changes the object itself: dead links are dropped from memory too.
    if (!LivePartner(*entry)) {
      entry.reset();
      continue;
    }
    entry->PartnerPage = Page;
  }
  TAfxDocumentObj::Store(s);
  const TAfxClipboard* copy = DocState().ClipboardStreaming ? ClipboardBeingCopied() : nullptr;
  for (const auto& entry : LinkPoints) {
    if (!copy || !entry) {
      WriteStreamObject(s, entry.get());
      continue;
    }
    // In a copy the partner is found in the copy's own record; a link to an object that is not
    // copied is left out of the copy (the original keeps it). Writing the page itself would pull
    // the whole page into the copy.
    const int place = copy->PlaceInRecord(entry->Partner);
    if (place < 0) {
      WriteStreamObject(s, nullptr);
      continue;
    }
    // Partner stays null in this temporary, so its Store does not replace the record index with
    // the one from the page.
    TAfxDocumentObjLinkPoint copied;
    copied.PartnerPage = const_cast<TAfxDocumentPage*>(copy->RecordPage());
    copied.PartnerIndex = int16_t(place);
    copied.PartnerPoint = entry->PartnerPoint;
    WriteStreamObject(s, &copied);
  }
}

void TAfxDocumentLinkObj::Initialize()
{
  TAfxDocumentObj::Initialize();
  LinkStamp = 0;
  for (auto& entry : LinkPoints)
    entry.reset();
}

void TAfxDocumentLinkObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  const TRect before = Bounds;
  TAfxDocumentObj::SetBounds(r, view);
  if (Bounds != before) PropagateLinkMove(0, -1, 1);
}

void TAfxDocumentLinkObj::AfterPaste()
{
  TAfxDocumentObj::AfterPaste();
  // The record's page that the links were read against is gone; the partners came along.
  for (auto& entry : LinkPoints)
    if (entry) entry->PartnerPage = Page;
}

void TAfxDocumentLinkObj::AfterLoad()
{
  TAfxDocumentObj::AfterLoad();
  for (auto& entry : LinkPoints) {
    if (!entry) continue;
    entry->Partner = nullptr;
    TAfxDocumentPage* page = entry->PartnerPage;
    // An index of -1 or past the end of the list leaves Partner null, and the next Store drops the
    // link.
    if (page && entry->PartnerIndex >= 0 && size_t(entry->PartnerIndex) < page->Objects.size())
      entry->Partner = page->Objects[size_t(entry->PartnerIndex)].get();
  }
}

TAfxDocumentObjLinkPoint& TAfxDocumentLinkObj::EntryFor(int point)
{
  // No range check here; callers must pass 0 to 15.
  auto& entry = LinkPoints[size_t(point)];
  if (!entry) {
    entry = std::make_unique<TAfxDocumentObjLinkPoint>();
    entry->PartnerPage = Page;
  }
  return *entry;
}

void TAfxDocumentLinkObj::LinkTo(int ownPoint, int partnerPoint, TAfxDocumentObj* partner)
{
  if (!partner || ownPoint < 0 || ownPoint >= MaxLinkPoints || partnerPoint < 0 ||
      partnerPoint >= MaxLinkPoints)
    return;
  TAfxDocumentObjLinkPoint& own = EntryFor(ownPoint);
  own.Partner = partner;
  own.PartnerPoint = uint8_t(partnerPoint);
  own.PartnerIndex = IndexOnPage(partner);
  if (auto* other = dynamic_cast<TAfxDocumentLinkObj*>(partner)) {
    // The far side is filled in directly, because calling its LinkTo would lead back here without
    // end.
    TAfxDocumentObjLinkPoint& back = other->EntryFor(partnerPoint);
    back.Partner = this;
    back.PartnerPoint = uint8_t(ownPoint);
    back.PartnerIndex = IndexOnPage(this);
  }
}

TPoint TAfxDocumentLinkObj::LinkPointInDocument(int point)
{
  const TPoint at = LinkPointPosition(point);
  // With left 200, right 600 and a position of 500, x is 200 + 400 * 500 / 1000 = 400.
  return {Bounds.left + MulDiv(Bounds.right - Bounds.left, at.x, 1000),
          Bounds.top + MulDiv(Bounds.bottom - Bounds.top, at.y, 1000)};
}

TRect TAfxDocumentLinkObj::LinkPointRect(int point, TAfxDocumentView* view)
{
  const TPoint p = LinkPointInDocument(point);
  const TPoint d = view ? view->DocToScreen(p) : p;
  return {d.x - 3, d.y - 3, d.x + 3, d.y + 3};
}

int TAfxDocumentLinkObj::LinkPointAt(int x, int y, TAfxDocumentView* view)
{
  const int count = LinkPointCount();
  // NoLinkPoint equals MaxLinkPoints, so the answer cannot be mistaken for a valid point, 0 to 15.
  if (count <= 0 || count > MaxLinkPoints) return NoLinkPoint;
  for (int i = 0; i < count; ++i) {
    const TRect r = LinkPointRect(i, view);
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return i;
  }
  return NoLinkPoint;
}

void TAfxDocumentLinkObj::DrawLinkPoint(int point, TCanvas& canvas, TAfxDocumentView* view, int dx,
                                        int dy)
{
  // Inverting the same rectangle again restores the pixels, so a second call with the same offsets
  // erases the mark.
  canvas.InvertRect(OffsetRect(LinkPointRect(point, view), dx, dy));
}

void TAfxDocumentLinkObj::PropagateLinkMove(uint16_t stamp, int point, int depth)
{
  if (stamp == 0) {
    uint16_t& counter = LinkMoveStamp();
    // After 0xFFFF the counter goes on at 1, since 0 means "take a new stamp".
    counter = counter == 0xFFFF ? 1 : uint16_t(counter + 1);
    stamp = counter;
  }
  // Links run both ways, so without this test a partner would send the move straight back.
  if (LinkStamp == stamp) return;
  LinkStamp = stamp;
  LinkedObjectMoved(point);
  // From SetBounds the depth is 1: the moved object is told, then its partners with depth 0, and
  // their own partners are not reached.
  if (depth <= 0) return;
  for (const auto& entry : LinkPoints)
    if (entry)
      if (auto* partner = dynamic_cast<TAfxDocumentLinkObj*>(LivePartner(*entry)))
        partner->PropagateLinkMove(stamp, point, depth - 1);
}

} // namespace tsx
