/*
 * Gives drawable objects their common behaviour: a stream record, placement, repainting, stacking
 * order and deletion. The Document and Page back pointers steer much of it: with both set, a
 * change of bounds goes through the document to repaint its views and mark it modified, while a
 * loose object or group member just stores the value. Load takes those pointers from the
 * program-wide loading state, so that state must be set before a document is read. Deletion and
 * destruction both take the object out of its page's list, which holds the ownership.
 */
#include "framework/document/document_obj.h"

#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "platform/muldiv.h"

namespace tsx {

namespace {
// These flags share one word with the layer in bits 0 to 4 and the quarter turns in bits 12 and
// 13. A locked object on layer 3 with one quarter turn is stored as 0x9203.
constexpr uint16_t CurrentFormBit = 0x8000;
constexpr uint16_t GroupMemberBit = 0x100;
constexpr uint16_t LockedBit = 0x200;
constexpr uint16_t FlipXBit = 0x400;
constexpr uint16_t FlipYBit = 0x800;
} // namespace

TDrawingState& DrawingState()
{
  static TDrawingState state;
  return state;
}

TAfxDocumentObj::~TAfxDocumentObj()
{
  // An object freed directly (not through its page) leaves the page's list first.
  if (Document && Page) {
    // The page hands back an owning pointer to this same object, so it must be released or the
    // destructor would run a second time.
    auto self = Document->RemoveObjectFromPage(Page, this);
    (void)self.release(); // already being destroyed
  }
}

// Clears the back pointers here and, recursively, in owned objects, so that their destructors no
// longer reach for a page or document.
void TAfxDocumentObj::ForgetContainers()
{
  Page = nullptr;
  Document = nullptr;
  ForEachOwnedObject([](TAfxDocumentObj& owned) { owned.ForgetContainers(); });
}

void TAfxDocumentObj::DetachForDiscard()
{
  Document = nullptr;
  Page = nullptr;
  Parent = nullptr;
  LabelOwner = nullptr;
}

uint16_t TAfxDocumentObj::FlagsWord() const
{
  uint16_t w = uint16_t(CurrentFormBit | (Layer & 0x1F) | ((QuarterTurns & 3) << 12));
  if (GroupMember) w |= GroupMemberBit;
  if (Locked) w |= LockedBit;
  if (FlipX) w |= FlipXBit;
  if (FlipY) w |= FlipYBit;
  return w;
}

void TAfxDocumentObj::Load(TStream& s)
{
  TAfxPersistent::Load(s);
  auto& st = DocState();
  // While the clipboard streams, the three pointers keep whatever values they already have.
  if (!st.ClipboardStreaming) {
    Document = st.LoadingDocument;
    Page = st.LoadingPage;
    Parent = nullptr;
  }
  Bounds = ReadStreamRect(s);
  const uint16_t w = ReadStreamWord(s);
  // The top bit tells the two forms apart: a valid layer in the older form is not negative, so it
  // leaves that bit clear.
  if (w & CurrentFormBit) {
    GroupMember = w & GroupMemberBit;
    Locked = w & LockedBit;
    FlipX = w & FlipXBit;
    FlipY = w & FlipYBit;
    QuarterTurns = uint8_t((w >> 12) & 3);
    Layer = int16_t(w & 0x1F);
    CheckLayerAndTurns();
  } else {
    // The older form: a layer word, then five flag bytes.
    Layer = int16_t(w);
    ReadFlagBytes(s);
  }
  LabelOwner = nullptr;
}

void TAfxDocumentObj::Store(TStream& s)
{
  TAfxPersistent::Store(s);
  WriteStreamRect(s, Bounds);
  WriteStreamWord(s, FlagsWord());
}

// Writes the layer word and five flag bytes instead of the packed word, without the base class
// part. LoadCopy and ReadFlagBytes read the same sequence, so the order must change in all of them
// together.
void TAfxDocumentObj::StoreCopy(TStream& s)
{
  WriteStreamRect(s, Bounds);
  WriteStreamWord(s, uint16_t(Layer));
  WriteStreamByte(s, GroupMember);
  WriteStreamByte(s, Locked);
  WriteStreamByte(s, QuarterTurns);
  WriteStreamByte(s, FlipX);
  WriteStreamByte(s, FlipY);
}

void TAfxDocumentObj::ReadFlagBytes(TStream& s)
{
  GroupMember = ReadStreamByte(s) != 0;
  Locked = ReadStreamByte(s) != 0;
  QuarterTurns = ReadStreamByte(s);
  FlipX = ReadStreamByte(s) != 0;
  FlipY = ReadStreamByte(s) != 0;
  CheckLayerAndTurns();
}

void TAfxDocumentObj::CheckLayerAndTurns() const
{
  // Layers and quarter turns index fixed tables: a value out of range is a damaged record.
  if (Layer < 0 || Layer > AllLayers || QuarterTurns > 3) throw EAfxFileLoadFailed();
}

void TAfxDocumentObj::LoadCopy(TStream& s)
{
  Parent = nullptr;
  Bounds = ReadStreamRect(s);
  Layer = int16_t(ReadStreamWord(s));
  ReadFlagBytes(s);
  // GroupMember has just been read by ReadFlagBytes, so this test must follow it. Only objects
  // outside a group shift by the paste offset.
  if (!GroupMember) {
    const TPoint d = DocState().PasteOffset;
    Bounds = ClampRect(OffsetRect(Bounds, d.x, d.y));
  }
  LabelOwner = nullptr;
}

void TAfxDocumentObj::CreateRect(const TRect& r)
{
  Document = nullptr;
  Page = nullptr;
  Parent = nullptr;
  Bounds = ClampRect(r);
  Layer = 0;
  GroupMember = SymbolMember = SymbolHasPcbSymbol = Locked = FlipX = FlipY = false;
  QuarterTurns = 0;
  LabelOwner = nullptr;
  NormaliseBounds();
  BoundsChanged();
  Initialize();
}

// Centres the default size on the point, then snaps the top left corner, not the centre, so the
// size is kept. Without snapping, a width of 101 at x 200 runs from 150 to 251, since the half is
// rounded down.
void TAfxDocumentObj::CreateAtPoint(TAfxDocumentView* view, TPoint p)
{
  const TPoint size = GetDefaultSize();
  TPoint topLeft{p.x - size.x / 2, p.y - size.y / 2};
  if (view) SnapPointToGridIfEnabled(topLeft, *view);
  CreateRect({topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y});
}

// The object no longer exists on return. Label, selection and repaint are dealt with first because
// they still need the object and its document pointer.
void TAfxDocumentObj::Delete()
{
  if (LabelOwner) LabelOwner->RemoveLabel(this);
  // Every view of the document, and the active view whatever it shows.
  if (Document) Document->DeselectInViews(this);
  if (auto* view = ActiveDocumentView()) view->Deselect(this);
  if (Document) Erase();
  if (Document && Page) {
    auto owned = Document->RemoveObjectFromPage(Page, this);
    if (owned) return; // freed here; the destructor finds it off the page
  }
  delete this;
}

void TAfxDocumentObj::DeleteWith(TAfxDocumentObj*)
{
  Delete();
}
void TAfxDocumentObj::Erase()
{
  Invalidate();
}

void TAfxDocumentObj::Print(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                            TAfxPrintInfo*, int layer)
{
  Draw(canvas, view, mode, r, layer);
}

// Without a view only the layer counts; with one, the object's class must also be shown there.
bool TAfxDocumentObj::IsOnLayer(TAfxDocumentView* view, int layer)
{
  return Layer == layer && (!view || view->ShowsClass(ClassType()));
}

void TAfxDocumentObj::Invalidate()
{
  if (!GroupMember && Document) Document->RefreshObjectInViews(0, this);
}

void TAfxDocumentObj::Redraw()
{
  if (Document) Document->RefreshObjectInViews(1, this);
}

void TAfxDocumentObj::RedrawInView(TAfxDocumentView* view)
{
  if (view) view->Refresh(1, this);
}

void TAfxDocumentObj::BringToFront()
{
  Invalidate();
  if (Page) Page->MoveToEnd(this);
}

void TAfxDocumentObj::SendToBack()
{
  Invalidate();
  if (Page) Page->MoveToStart(this);
}

void TAfxDocumentObj::Select(TAfxDocumentView* view, bool add)
{
  if (view) view->Select(this, add);
}

void TAfxDocumentObj::Deselect(TAfxDocumentView* view)
{
  if (!view) return;
  view->Deselect(this);
}

void TAfxDocumentObj::SetBounds(const TRect& r, TAfxDocumentView*)
{
  const TRect n = ClampRect(NormalizeRect(r));
  if (n == Bounds) return;
  if (!Document || !Page || GroupMember) {
    Bounds = n;
    return;
  }
  // Invalidating before and after the assignment repaints both the area left behind and the new
  // one.
  Invalidate();
  Bounds = n;
  BoundsChanged();
  Document->SetModified();
  Invalidate();
}

bool TAfxDocumentObj::IntersectsRect(const TRect& r, const TRect& other)
{
  // The margin covers the line's thickness plus 10 units: with a line width of 2, an edge at 100
  // is tested from 88.
  const int w = GetLineWidth(nullptr) + 10;
  TRect dummy;
  return IntersectRect(dummy, InflateRect(r, w, w), other);
}

TRect TAfxDocumentObj::GetUpdateRect()
{
  const int w = GetLineWidth(nullptr) + 10;
  return InflateRect(Bounds, w, w);
}

bool TAfxDocumentObj::IntersectsSelectRect(const TRect& r, const TRect& other)
{
  const int w = GetHitWidth(nullptr) + 10;
  TRect dummy;
  return IntersectRect(dummy, InflateRect(r, w, w), other);
}

void TAfxDocumentObj::DragHandle(THandleCode code, TPoint p, TAfxDocumentView* view)
{
  SetBounds(GetDraggedBounds(code, p), view);
}

void TAfxDocumentObj::CopyToClipboard() {}

void TAfxDocumentObj::SetLayer(int layer)
{
  Layer = int16_t(layer);
  if (!GroupMember && Document) {
    Document->SetModified();
    Invalidate();
  }
}

std::string TAfxDocumentObj::GetHandleHint(THandleCode code)
{
  return "Over the " + GetHandleName(code) + " handle. " +
         "Drag the handle to adjust the size or position of this object.";
}

std::string TAfxDocumentObj::GetDragHint(THandleCode code)
{
  return "Dragging the " + GetHandleName(code) + " handle. " +
         "Move the mouse to adjust the size or position. Release the mouse button when finished.";
}

TAfxDocumentObj* TAfxDocumentObj::GetTopParent()
{
  TAfxDocumentObj* o = this;
  while (o->Parent)
    o = o->Parent;
  return o;
}

// Adds up the left and top offsets along the parent chain: a child at 10,5 in a parent at 100,50
// starts at 110,55.
TRect TAfxDocumentObj::GetNestedRect() const
{
  if (!Parent) return Bounds;
  const TRect p = Parent->GetNestedRect();
  return OffsetRect(p, Bounds.left, Bounds.top);
}

} // namespace tsx
