/*
 * Holds the members of a group and passes drawing, hit tests, snapping, turns and layer changes on
 * to them. Members keep their rectangles relative to the group's top-left, in a reference frame of
 * ReferenceWidth by ReferenceHeight; moving the group therefore leaves them alone, while each use
 * scales them into the rectangle at hand. Drawing and snapping put a placed rectangle into the
 * member for the length of the call and then restore the stored one. SetBounds brings the members
 * and the reference frame to a new size, and the store methods rely on this before they write.
 */
#include "drawing/groups/custom_group_obj.h"

#include "drawing/shapes/relative_frame.h"
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

namespace {

TPoint SizeOf(const TRect& r)
{
  return {r.right - r.left, r.bottom - r.top};
}

// Puts a child's stored rectangle back however its drawing or snapping ends.
class TStoredRect
{
public:
  // The member must outlive this object, which keeps a reference to it.
  explicit TStoredRect(TAfxDocumentObj& child) : child_(child), stored_(child.Bounds) {}
  ~TStoredRect() { child_.Bounds = stored_; }
  TStoredRect(const TStoredRect&) = delete;
  TStoredRect& operator=(const TStoredRect&) = delete;
  // The relative rectangle, still available after the member's Bounds has been overwritten with
  // its place.
  const TRect& Stored() const { return stored_; }

private:
  TAfxDocumentObj& child_;
  TRect stored_;
};

// While the page paints a view inside the canvas's clip box, children outside it are left out.
bool OutsidePaintedBox(TAfxDocumentObj& child, const TRect& docRect, TCanvas& canvas,
                       TAfxDocumentView* view)
{
  // The clip box is in screen units and needs the view to be compared with a document rectangle;
  // without one nothing is left out.
  if (!DrawingState().Painting || !view) return false;
  const TRect box = canvas.GetClipBox();
  return !child.IntersectsRect(docRect, view->ScreenToDoc(box));
}

TPoint ScreenToDocOf(TAfxDocumentView* view, TPoint p)
{
  return view ? view->ScreenToDoc(p) : p;
}

} // namespace

// Each corner is placed by itself, so members that share a corner still share it after scaling.
// With a reference of 100 by 50 and a target of (10, 10, 210, 110), a child at (20, 10, 40, 20)
// lands at (50, 30, 90, 50).
TRect PlaceInRect(const TRect& child, const TRect& r, TPoint reference)
{
  return {PlaceInFrame(child.TopLeft(), r, reference),
          PlaceInFrame(child.BottomRight(), r, reference)};
}

TAfxCustomGroupObj::~TAfxCustomGroupObj()
{
  FreeChildren();
}

void TAfxCustomGroupObj::FreeChildren()
{
  // Last to first, each without its containers: a child's destruction then never reaches the
  // page or document (which may be gone already) nor a sibling freed before it.
  for (auto it = Children.rbegin(); it != Children.rend(); ++it) {
    if (!*it) continue;
    (*it)->ForgetContainers();
    it->reset();
  }
  Children.clear();
}

// Members release their data while they are still linked to the group, and only then are
// destroyed. UpdateFromChildren on the emptied list brings the line width back to its minimum.
void TAfxCustomGroupObj::FreeData()
{
  for (auto it = Children.rbegin(); it != Children.rend(); ++it)
    if (*it) (*it)->FreeData();
  FreeChildren();
  UpdateFromChildren();
  TAfxDocumentObj::FreeData();
}

// Takes ownership. The child's rectangle is kept as it stands, so it must already be relative to
// the group's reference frame. Line width and layer cache are not refreshed here: call
// UpdateFromChildren after the last child.
void TAfxCustomGroupObj::AppendChild(std::unique_ptr<TAfxDocumentObj> child)
{
  Q_ASSERT(child); // callers hand over real objects
  child->GroupMember = true;
  child->Parent = this;
  child->Page = nullptr;
  Children.push_back(std::move(child));
}

// The members leave with GroupMember, Parent and their relative rectangles unchanged; the caller
// has to set these for their new place.
TAfxCustomGroupObj::TChildList TAfxCustomGroupObj::TakeChildren()
{
  TChildList taken = std::move(Children);
  // A moved-from vector is not guaranteed to be empty.
  Children.clear();
  LayerCache.fill(0);
  return taken;
}

// Visits direct members only: an inner group is handed over as one object, not opened.
void TAfxCustomGroupObj::ForEachOwnedObject(const std::function<void(TAfxDocumentObj&)>& f)
{
  for (auto& child : Children)
    if (child) f(*child);
}

void TAfxCustomGroupObj::DetachForDiscard()
{
  TAfxDocumentObj::DetachForDiscard();
  for (auto& child : Children)
    if (child) child->DetachForDiscard();
}

void TAfxCustomGroupObj::Initialize()
{
  TAfxDocumentObj::Initialize();
  Children.clear();
  // With the reference frame equal to the bounds, members start out at a scale of one to one.
  ReferenceWidth = int16_t(Bounds.Width());
  ReferenceHeight = int16_t(Bounds.Height());
  // The group has no layer of its own; its members decide where it appears.
  Layer = AllLayers;
  MaxChildLineWidth = MinGroupLineWidth;
  LayerCache.fill(0);
}

// --- Records ---

void TAfxCustomGroupObj::ReadChildren(TStream& s, bool fresh)
{
  const uint16_t count = ReadStreamWord(s);
  // Every reference takes at least its class word: a count the record cannot hold is damage.
  if (int64_t(count) * 2 > s.Remaining()) throw EAfxFileLoadFailed();
  // The check above ran before this reserve, so a damaged count cannot cause a large allocation:
  // with 9 bytes left, a count of 5 needs 10 and is refused.
  Children.clear();
  Children.reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    auto child = ReadOwnedStreamObject<TAfxDocumentObj>(s, fresh);
    // A nil member has no place in a group and nothing to draw.
    if (!child) throw EAfxFileLoadFailed();
    // A reference back to the group itself would make it its own member (and owner).
    if (child.get() == this) {
      (void)child.release();
      // Released first, because unwinding would otherwise delete the group while it is still being
      // loaded.
      throw EAfxFileLoadFailed();
    }
    AppendChild(std::move(child));
  }
  // A second pass, so that each member's AfterLoad finds its siblings in the list and its Parent
  // set.
  for (auto& child : Children)
    child->AfterLoad();
  UpdateFromChildren();
}

// The fresh flag has to match the reader's: false for Store and Load, true for StoreCopy and
// LoadCopy.
void TAfxCustomGroupObj::WriteChildren(TStream& s, bool fresh)
{
  // The count is written as one word; 65,536 members would wrap to 0.
  if (Children.size() > 0xFFFF)
    throw ETsxError("This group has too many objects to be saved (at most 65,535 are allowed).");
  WriteStreamWord(s, uint16_t(Children.size()));
  for (const auto& child : Children)
    WriteObjectRef(s, child.get(), fresh);
}

void TAfxCustomGroupObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  // The members of a wider frame cannot have been held: they were written wrapped.
  if (!FitsFrame(Bounds)) throw EAfxFileLoadFailed();
  // Narrowed to 16 bits only after the frame check above.
  ReferenceWidth = int16_t(Bounds.Width());
  ReferenceHeight = int16_t(Bounds.Height());
  ReadChildren(s, false);
}

// Writing may change the members in memory. If the reference is 100 wide and the bounds are 200,
// SetBounds turns a child at 10 to 30 into 20 to 60 and the reference into 200.
void TAfxCustomGroupObj::Store(TStream& s)
{
  // The reader takes the bounds as the reference frame.
  SetBounds(Bounds, nullptr);
  TAfxDocumentObj::Store(s);
  WriteChildren(s, false);
}

void TAfxCustomGroupObj::StoreCopy(TStream& s)
{
  SetBounds(Bounds, nullptr);
  TAfxDocumentObj::StoreCopy(s);
  WriteChildren(s, true);
}

void TAfxCustomGroupObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  if (!FitsFrame(Bounds)) throw EAfxFileLoadFailed();
  ReferenceWidth = int16_t(Bounds.Width());
  ReferenceHeight = int16_t(Bounds.Height());
  // Concerns this group; the members get their flags when AfterPaste runs on the outermost group.
  UpdateGroupFlags();
  ReadChildren(s, true);
}

void TAfxCustomGroupObj::AfterLoad()
{
  TAfxDocumentObj::AfterLoad();
  // An inner group has its Parent by now and leaves this to the outermost one, which walks down
  // through all levels.
  if (!Parent) PropagateGroupFlags();
}

void TAfxCustomGroupObj::AfterPaste()
{
  for (auto& child : Children) {
    if (!child) continue;
    // A pasted member knows its document but has no page of its own.
    child->Page = nullptr;
    child->AfterPaste();
  }
  if (!Parent) PropagateGroupFlags();
}

// --- Drawing ---

bool TAfxCustomGroupObj::IsChildShown(TAfxDocumentView* view, const TAfxClass& cls)
{
  return !view || view->ShowsClass(cls);
}

void TAfxCustomGroupObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                              int layer)
{
  auto& ds = DrawingState();
  // The shared clip rectangle is this group's document rectangle on entry. It is overwritten for
  // each child and put back at the end for the caller.
  const TRect clip = ds.ClipRect;
  // In place, the children are drawn one to one at the group's top-left on the fine grid, as
  // they were placed; otherwise they are scaled into the rectangle asked for.
  const bool inPlace =
      view && !view->PrintMode && clip == Bounds && SizeOf(Bounds) == ReferenceSize();
  const TPoint origin = Bounds.TopLeft();
  for (auto& child : Children) {
    if (!child) continue;
    // Restores the child at the end of each round, including those left by continue.
    TStoredRect stored(*child);
    TRect drawRect, docRect;
    if (inPlace) {
      // With the group at (1000, 500), a child stored at (20, 10, 40, 30) is drawn at (1020, 510,
      // 1040, 530).
      child->Bounds = OffsetRect(stored.Stored(), origin.x, origin.y);
      docRect = {SnapPointToFineGrid(child->Bounds.TopLeft(), *view),
                 SnapPointToFineGrid(child->Bounds.BottomRight(), *view)};
      drawRect = view->DocToScreen(docRect);
    } else {
      // The fine grid is a grid of document units: the scaled rectangle is taken as it falls.
      drawRect = PlaceInRect(stored.Stored(), r, ReferenceSize());
      docRect = {ScreenToDocOf(view, drawRect.TopLeft()),
                 ScreenToDocOf(view, drawRect.BottomRight())};
      child->Bounds = docRect;
    }
    // Set before the child draws: a nested group compares it with its own Bounds to choose between
    // drawing in place and scaling.
    ds.ClipRect = docRect;
    if (OutsidePaintedBox(*child, docRect, canvas, view)) continue;
    if (layer != AllLayers && !child->IsOnLayer(view, layer)) continue;
    if (!IsChildShown(view, child->ClassType())) continue;
    child->Draw(canvas, view, mode, drawRect, layer);
  }
  ds.ClipRect = clip;
}

void TAfxCustomGroupObj::Print(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode,
                               const TRect& r, TAfxPrintInfo* job, int layer)
{
  auto& ds = DrawingState();
  const TRect clip = ds.ClipRect;
  for (auto& child : Children) {
    if (!child) continue;
    // Unlike in Draw, the child's Bounds stays relative; its place travels only in the rectangle
    // passed on and in ClipRect.
    const TRect drawRect = PlaceChild(*child, r);
    ds.ClipRect = drawRect;
    if ((layer == AllLayers || child->IsPrintedOnLayer(view, layer)) &&
        IsChildShown(view, child->ClassType()))
      child->Print(canvas, view, mode, drawRect, job, layer);
  }
  ds.ClipRect = clip;
}

void TAfxCustomGroupObj::DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode,
                                       const TRect& r, int layer)
{
  for (auto& child : Children) {
    if (!child) continue;
    TStoredRect stored(*child);
    child->Bounds = PlaceChild(*child, r);
    // A child on a hidden layer of the view is left out even when all layers are asked for.
    const int childLayer = child->GetLayer();
    if ((layer == AllLayers || child->IsOnLayer(view, layer)) &&
        IsChildShown(view, child->ClassType()) &&
        (childLayer == AllLayers || !view || view->IsLayerVisible(childLayer)))
      child->DrawToPicture(canvas, view, mode, child->Bounds, layer);
  }
}

// True as soon as one member of a shown class is on the layer; an empty group is on none.
bool TAfxCustomGroupObj::IsOnLayer(TAfxDocumentView* view, int layer)
{
  return std::any_of(Children.begin(), Children.end(), [&](const auto& child) {
    return child && IsChildShown(view, child->ClassType()) && child->IsOnLayer(view, layer);
  });
}

THandleCode TAfxCustomGroupObj::HitTest(TPoint p, const TRect& r, TAfxDocumentView* view,
                                        bool handles, int layer)
{
  // Handles belong to the group as a whole, so members are not asked.
  if (handles) return TAfxDocumentObj::HitTest(p, r, view, handles, layer);
  THandleCode answer = HitOutside;
  for (auto& child : Children) {
    if (!child || !IsChildShown(view, child->ClassType())) continue;
    const int childLayer = child->GetLayer();
    // A member that spans all layers, such as an inner group, is always tried and applies the
    // layer to its own members.
    const bool tried = childLayer == AllLayers || layer == AllLayers ||
                       (layer == childLayer && (!view || view->IsLayerVisible(layer)));
    if (!tried) continue;
    answer = child->HitTest(p, PlaceChild(*child, r), view, false, layer);
    // The first member hit inside ends the search; otherwise the answer of the last one tried
    // stands, or HitOutside if none was.
    if (answer == HitInside) break;
  }
  return answer;
}

// The offset points outwards, with y growing downwards: for a handle size of 6 the top right
// handle gives (6, -6). Other codes give no offset.
TPoint TAfxCustomGroupObj::GetHandleDirection(THandleCode code)
{
  const int h = DocState().HandleSize;
  switch (code) {
  case hcBottomRight:
    return {h, h};
  case hcBottom:
    return {0, h};
  case hcBottomLeft:
    return {-h, h};
  case hcRight:
    return {h, 0};
  case hcLeft:
    return {-h, 0};
  case hcTopRight:
    return {h, -h};
  case hcTop:
    return {0, -h};
  case hcTopLeft:
    return {-h, -h};
  default:
    return {0, 0};
  }
}

int TAfxCustomGroupObj::GetLineWidth(TAfxDocumentView* view)
{
  // The stored width is unzoomed: 10 at a zoom of 150 gives 15. Passing no view returns it as it
  // is, which UpdateFromChildren uses to compare members.
  return view ? MulDiv(MaxChildLineWidth, view->Zoom, 100) : MaxChildLineWidth;
}

void TAfxCustomGroupObj::UpdateFromChildren()
{
  int widest = MinGroupLineWidth;
  for (auto& child : Children)
    if (child) widest = std::max(widest, child->GetLineWidth(nullptr));
  // Capped at 32,767 so that the narrowing cannot turn a very wide line negative.
  MaxChildLineWidth = int16_t(std::min(widest, 0x7FFF));
  LayerCache.fill(0);
}

// Works from the top down: this group's flags are brought up to date first, because plain members
// copy SymbolMember from it. Inner groups update their own and carry on.
void TAfxCustomGroupObj::PropagateGroupFlags()
{
  UpdateGroupFlags();
  for (auto& child : Children) {
    if (!child) continue;
    if (auto* inner = dynamic_cast<TAfxCustomGroupObj*>(child.get()))
      inner->PropagateGroupFlags();
    else
      child->SymbolMember = SymbolMember;
  }
}

void TAfxCustomGroupObj::SetLayer(int layer)
{
  // The application hook has the final say on each member's layer, by its class, so members may
  // end up on different layers.
  for (auto& child : Children)
    if (child)
      child->SetLayer(ApplicationHook().GetDefaultLayer(&child->ClassType(), int16_t(layer)));
  Layer = AllLayers;
  // An inner group leaves this to the outermost one, so the document is marked and redrawn once.
  if (!GroupMember && Document) {
    Document->SetModified();
    Invalidate();
  }
  LayerCache.fill(0);
}

// --- Snapping ---

bool TAfxCustomGroupObj::SnapToPoint(TAfxDocumentView* view, TPoint& p, int layer,
                                     std::string& hint, int maxLength, bool far)
{
  const int reach = far ? FarSnapReach : NearSnapReach;
  // Taken from the point as asked, before a child can move it: with a reach of 5 around (100, 100)
  // it runs from 95 to 105 both ways.
  const TRect box{p.x - reach, p.y - reach, p.x + reach, p.y + reach};
  // Last to first, the reverse of the drawing order, so that the topmost child gets the first
  // chance.
  for (auto it = Children.rbegin(); it != Children.rend(); ++it) {
    TAfxDocumentObj* child = it->get();
    if (!child || !child->IsOnLayer(view, layer)) continue;
    TStoredRect stored(*child);
    // Snapping works in document coordinates, so the child stands at its real place until the
    // round ends, also when a hit returns early.
    child->Bounds = PlaceChild(*child, Bounds);
    if (!child->IntersectsRect(child->Bounds, box)) continue;
    const bool hit = far ? child->SnapToFarPoint(view, p, layer, hint, maxLength)
                         : child->SnapToNearPoint(view, p, layer, hint, maxLength);
    if (hit) return true;
  }
  return false;
}

bool TAfxCustomGroupObj::SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int layer,
                                         std::string& hint, int maxLength)
{
  return SnapToPoint(view, p, layer, hint, maxLength, false);
}

bool TAfxCustomGroupObj::SnapToFarPoint(TAfxDocumentView* view, TPoint& p, int layer,
                                        std::string& hint, int maxLength)
{
  return SnapToPoint(view, p, layer, hint, maxLength, true);
}

// --- Transforms ---

void TAfxCustomGroupObj::TurnChildren(TTurn turn)
{
  const int rw = ReferenceWidth, rh = ReferenceHeight;
  const TPoint size = SizeOf(Bounds);
  for (auto& child : Children) {
    if (!child) continue;
    // Kept because both the placing and the child's own turn change Bounds, while the formulas
    // below need the relative rectangle.
    const TRect s = child->Bounds;
    // Each child turns about its own pivot where it lies, then takes its place in the turned
    // frame.
    child->Bounds = PlaceChild(*child, Bounds);
    switch (turn) {
    case TTurn::Left:
      child->RotateLeft();
      // In a frame of 100 by 40, a child at (10, 5, 30, 15) goes to (5, 70, 15, 90): its old top
      // becomes the left and its distance from the right edge the top.
      child->Bounds = {s.top, rw - s.right, s.bottom, rw - s.left};
      break;
    case TTurn::Right:
      child->RotateRight();
      // The same child goes to (25, 10, 35, 30).
      child->Bounds = {rh - s.bottom, s.left, rh - s.top, s.right};
      break;
    case TTurn::Half:
      child->Rotate180();
      // The same child goes to (70, 25, 90, 35).
      child->Bounds = {rw - s.right, rh - s.bottom, rw - s.left, rh - s.top};
      break;
    }
  }
  if (turn != TTurn::Half) {
    ReferenceWidth = int16_t(size.y);
    ReferenceHeight = int16_t(size.x);
  }
}

void TAfxCustomGroupObj::RotateLeft()
{
  // The members turn first, because TurnChildren places them in the group's Bounds as it was
  // before the turn.
  TurnChildren(TTurn::Left);
  TAfxDocumentObj::RotateLeft();
}

void TAfxCustomGroupObj::RotateRight()
{
  TurnChildren(TTurn::Right);
  TAfxDocumentObj::RotateRight();
}

void TAfxCustomGroupObj::Rotate180()
{
  TurnChildren(TTurn::Half);
  TAfxDocumentObj::Rotate180();
}

void TAfxCustomGroupObj::Flip(bool flipX, bool flipY)
{
  const int rw = ReferenceWidth, rh = ReferenceHeight;
  for (auto& child : Children) {
    if (!child) continue;
    const TRect s = child->Bounds;
    TRect m = s;
    // Mirrored within the reference frame: at a width of 100, a child at 10 to 30 goes to 70 to
    // 90. The vertical step continues from this result, so both flips can apply at once.
    if (flipX) m = {rw - s.right, m.top, rw - s.left, m.bottom};
    if (flipY) m = {m.left, rh - s.bottom, m.right, rh - s.top};
    child->Bounds = m;
    child->Flip(flipX, flipY);
  }
  TAfxDocumentObj::Flip(flipX, flipY);
}

void TAfxCustomGroupObj::SetReferenceRect(const TRect& r)
{
  TAfxDocumentObj::SetReferenceRect(r);
  // Each member remembers its own place within r; NotifyMoved later uses it as the place the
  // member came from.
  for (auto& child : Children)
    if (child) child->SetReferenceRect(PlaceChild(*child, r));
  if (Document) MarkJunctionsOutOfDate(*Document);
}

void TAfxCustomGroupObj::NotifyMoved(const TRect&, const TRect& newRect, TAfxDocumentView* view)
{
  // The group's old rectangle is not used: each member reports from its own ReferenceRect, so
  // SetReferenceRect must have run before the move.
  for (auto& child : Children)
    if (child) child->NotifyMoved(child->ReferenceRect, PlaceChild(*child, newRect), view);
}

void TAfxCustomGroupObj::SetSymbolFlags(bool symbolMember, bool hasPcbSymbol)
{
  TAfxDocumentObj::SetSymbolFlags(symbolMember, hasPcbSymbol);
  for (auto& child : Children)
    if (child) child->SetSymbolFlags(symbolMember, hasPcbSymbol);
}

// A pure move ends at the size comparison, as relative rectangles do not depend on where the group
// lies. A resize rescales each child: from 100 to 200 wide, a child at 10 to 30 becomes 20 to 60.
// Inner groups rescale their members through their own SetBounds.
void TAfxCustomGroupObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  TAfxDocumentObj::SetBounds(LimitFrame(r, Bounds), view);
  const TPoint size = SizeOf(Bounds);
  if (size == ReferenceSize()) return;
  const TRect frame{0, 0, size.x, size.y};
  for (auto& child : Children)
    if (child) child->SetBounds(PlaceChild(*child, frame), view);
  // Updated last, because placing the children above still needs the old reference size.
  ReferenceWidth = int16_t(size.x);
  ReferenceHeight = int16_t(size.y);
}

} // namespace tsx
