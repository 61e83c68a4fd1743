/*
 * Places converted parts on the PCB layout. InitialPartPosition gives a part its first place,
 * either from its circuit position or in rows; InitializeComponentPlacement then spreads the
 * symbols, and OptimizeComponentPlacement closes them up. Both ways to a first place work through
 * layout.Placement: the circuit way needs CircuitComponentBounds and then CircuitPlacementOffset
 * to have run, and the row way moves a cursor there on each call. Symbols that end up outside the
 * signed 16-bit range are left out of the layout.
 */
#include "import/make_pcb/component_placement.h"

#include "drawing/text/text_obj.h"
#include "framework/app/menu_text.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "import/make_pcb/make_pcb_state.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/conversion/conversion_progress.h"

#include <algorithm>
#include <cstdint>

namespace tsx {

namespace {

// The whole-unit form of the 91.4-unit grid below; at 914 units to the inch that is a tenth of an
// inch.
constexpr int MoveStep = 91;
constexpr int CircuitOrigin = 1371; // where the circuit's top-left lands: 1.5 inch
constexpr int RowStart = 914;       // the row layout's first place: 1 inch in
constexpr int RowGap = 457;         // between the items of a row
constexpr int RowSpacing = 609;     // between rows
// The grid in hundredths of a unit.
constexpr int64_t GridHundredths = 9140;
// Far beyond any layout, yet clear of wrapping when offsets are added.
constexpr int64_t FarPosition = int64_t(1) << 30;

// Null when there is no PCB, so callers have to test the result.
TAfxDocumentPage* PcbPage(const TConversionLayout& layout)
{
  return layout.Pcb ? layout.Pcb->FirstPage() : nullptr;
}

// The smallest rectangle holding every rectangle added, empty ones too (a union would skip them).
struct TEnclosure
{
  TRect Rect;
  // Tells "nothing added yet" from a real rectangle. Without it the initial Rect would be merged
  // in and could stretch the result toward the origin.
  bool Any = false;
  void Add(const TRect& r)
  {
    Rect = Any ? TRect{std::min(Rect.left, r.left), std::min(Rect.top, r.top),
                       std::max(Rect.right, r.right), std::max(Rect.bottom, r.bottom)}
               : r;
    Any = true;
  }
};

// Stores the spread place of a symbol that fits and brings its labels along; false when the
// symbol, or one of its labels, would leave what the layout holds.
bool StorePlacement(const TPlacedSymbol& placed)
{
  TAfxSymbolObj& symbol = *placed.Symbol;
  // Tested before anything is changed, so a symbol refused here still has its old bounds. One
  // refused for its labels further down has already been moved.
  if (!PlacementFits(placed.Rect)) return false;
  if (placed.Rect == symbol.Bounds) return true;
  // A label pushed past the edge is clamped to it, which shrinks it: the size tells.
  std::vector<TSize> sizes;
  // A null label still gets an entry, which keeps sizes and Labels on the same index for the
  // comparison below.
  for (const TAfxTextObj* label : symbol.Labels)
    sizes.push_back(label ? TSize{label->Bounds.Width(), label->Bounds.Height()} : TSize{});
  symbol.SetBounds(placed.Rect, nullptr);
  symbol.ArrangeLabels();
  for (size_t i = 0; i < symbol.Labels.size() && i < sizes.size(); ++i) {
    const TAfxTextObj* label = symbol.Labels[i];
    if (label && (TSize{label->Bounds.Width(), label->Bounds.Height()} != sizes[i] ||
                  !PlacementFits(label->Bounds)))
      return false;
  }
  return true;
}

} // namespace

int PlacementPitch(int compactLevel)
{
  // Levels outside 0 to 4 are clamped. Level 0 gives 2 x 91 = 182 units, level 4 gives 6 x 91 =
  // 546.
  return (std::clamp(compactLevel, 0, 4) + 2) * MoveStep;
}

TRect EnclosingRect(const std::vector<TRect>& rects)
{
  TEnclosure bounds;
  for (const TRect& r : rects)
    bounds.Add(r);
  return bounds.Rect;
}

// Must run before SetCircuitOrigin, which measures its offset from these bounds.
void CircuitComponentBounds(TMakePcbState& state)
{
  std::vector<TRect> rects;
  for (const auto& component : state.Components)
    rects.push_back(component->CircuitRect);
  state.Placement.CircuitBounds = EnclosingRect(rects);
}

void SetCircuitOrigin(TConversionLayout& layout, int origin)
{
  const TRect& b = layout.Placement.CircuitBounds;
  // With bounds starting at left 200 and origin 1371 the offset is 1171, so the leftmost part
  // lands at 200 + 1171 = 1371.
  layout.Placement.CircuitOffset = {origin - b.left, origin - b.top};
}

void CircuitPlacementOffset(TMakePcbState& state)
{
  SetCircuitOrigin(state, CircuitOrigin);
  state.Placement.CircuitScale = 1;
}

TPoint InitialComponentPosition(TMakePcbState& state, const TMakePcbComponent& component, int n)
{
  return InitialPartPosition(state, component.CircuitRect, n);
}

// With AutoPlace the result depends only on the circuit rectangle and the stored offset and scale.
// Otherwise the call uses up a place in the row layout, so it should be made once per part, in the
// order the parts are to stand; n picks the object whose size is reserved.
TPoint InitialPartPosition(TConversionLayout& layout, const TRect& circuitRect, int n)
{
  if (layout.Options.AutoPlace) {
    const TPlacementState& place = layout.Placement;
    // In 64 bits and saturated: a far circuit point stays far, and is then left out as one that
    // does not fit, instead of wrapping onto the layout.
    const auto scaled = [&](int v, int offset) {
      int64_t p = (int64_t(v) + offset) * place.CircuitScale;
      // Added after scaling, so the board margin keeps its real size whatever the circuit scale
      // is.
      if (layout.Options.AddBoard) p += VazarAdiroMarginDistance(layout.Options.BoardMargin);
      return int(std::clamp<int64_t>(p, -FarPosition, FarPosition));
    };
    return {scaled(circuitRect.left, place.CircuitOffset.x),
            scaled(circuitRect.top, place.CircuitOffset.y)};
  }
  // A missing item or an n out of range leaves the size at zero; the part still gets a place, with
  // only the gap reserved.
  int w = 0, h = 0;
  const TAfxDocumentPage* item = layout.Item ? layout.Item->FirstPage() : nullptr;
  if (item && n >= 0 && size_t(n) < item->Objects.size()) {
    w = item->Objects[size_t(n)]->Bounds.Width();
    h = item->Objects[size_t(n)]->Bounds.Height();
  }
  TPlacementState& place = layout.Placement;
  const int pageWidth = layout.Pcb ? layout.Pcb->PageSize.x : 0;
  // The cursor is relative to RowStart, which is why that is added here. On a page 10000 wide, a
  // cursor at 8000 and a part 1000 wide need 8000 + 1000 + 914 + 457 = 10371, so a new row starts
  // below the tallest part of the current one.
  if (place.Cursor.x + w + RowStart + RowGap > pageWidth) {
    place.Cursor = {0, place.Cursor.y + place.RowHeight + RowSpacing};
    place.RowHeight = 0;
  }
  const TPoint p{place.Cursor.x + RowStart, place.Cursor.y + RowStart};
  place.Cursor.x += w + RowGap;
  place.RowHeight = std::max(place.RowHeight, h);
  return p;
}

int SnapToGridHundredths(int v, int gridHundredths)
{
  // In hundredths of a unit the grid is whole; 64 bits keep v x 100 from wrapping.
  const int64_t s = v > 0 ? 1 : -1;
  // Adding half a grid step with the sign of v makes the truncating division round to the nearest
  // step on both sides of zero. For v = 200 and grid 9140, (4570 + 20000) / 9140 gives k = 2, and
  // 18280 / 100 gives 182. The grid must not be zero.
  const int64_t k = (s * (gridHundredths / 2) + int64_t(v) * 100) / gridHundredths;
  const int64_t snapped = (k * gridHundredths) / 100;
  return int(std::clamp<int64_t>(snapped, INT32_MIN, INT32_MAX));
}

int SnapToPlacementGrid(int v)
{
  return SnapToGridHundredths(v, GridHundredths);
}

void SnapToPlacementGrid(TPoint& p)
{
  p = {SnapToPlacementGrid(p.x), SnapToPlacementGrid(p.y)};
}

// Puts the anchor, not the corner, on the grid. With left 100 and an anchor offset of 20, the
// point 120 snaps to 91 and left becomes 71.
void SnapThroughAnchor(TAfxDocumentObj& symbol, TRect& r)
{
  const TPoint a = symbol.GetRotatedAnchorOffset();
  TPoint p{r.left + a.x, r.top + a.y};
  SnapToPlacementGrid(p);
  // Taken before left and top change, since the size would otherwise be computed from a half-moved
  // rectangle.
  const int w = r.Width(), h = r.Height();
  r.left = p.x - a.x;
  r.top = p.y - a.y;
  r.right = r.left + w;
  r.bottom = r.top + h;
}

void InitializeComponentPlacement(TConversionLayout& layout)
{
  if (layout.ConvertedCount <= 0 || !PcbPage(layout)) return;
  StepProgressWithText("Initializing component placement");
  const int pitch = PlacementPitch(layout.Options.CompactLevel);
  TPlacedSymbols symbols = ListPlacedSymbols(layout);
  // The row layout skips the vertical spread and is only spread sideways. Both passes work on the
  // listed rectangles; the symbols move when StorePlacement writes them back.
  if (layout.Options.AutoPlace) SpreadComponentsVertically(symbols, pitch);
  SpreadComponentsHorizontally(symbols, pitch);
  std::vector<TAfxSymbolObj*> misplaced;
  for (const TPlacedSymbol& placed : symbols)
    if (!StorePlacement(placed)) misplaced.push_back(placed.Symbol);
  // Leaving symbols out waits until all places are stored, so the loop above does not remove
  // symbols while it is still working through its list of pointers.
  for (TAfxSymbolObj* symbol : misplaced)
    layout.LeaveOutSymbol(symbol);
}

void OptimizeComponentPlacement(TConversionLayout& layout)
{
  SetConversionStepState(crCompactBoard, csRunning);
  if (layout.ConvertedCount <= 0 || !PcbPage(layout)) return;
  StepProgressWithText("Optimizing component placement");
  // The upward pass comes first, so the leftward one starts from the positions it leaves.
  CompactComponentsUp(layout);
  CompactComponentsLeft(layout);
  SetConversionStepState(crCompactBoard, csDone);
}

// Counts symbols alone, unlike AllObjectsBounds; without a page or symbols the result is a default
// TRect.
TRect SymbolsBounds(const TConversionLayout& layout)
{
  TEnclosure bounds;
  if (const TAfxDocumentPage* page = PcbPage(layout))
    for (const auto& object : page->Objects)
      if (dynamic_cast<const TAfxSymbolObj*>(object.get())) bounds.Add(object->Bounds);
  return bounds.Rect;
}

TRect AllObjectsBounds(const TConversionLayout& layout)
{
  return layout.Pcb ? layout.Pcb->GetPageObjectsBounds() : TRect();
}

// Only symbols block the strip; labels and other objects on the page are ignored, and a layout
// without a page counts as free.
bool IsPlacementStripFree(const TConversionLayout& layout, const TRect& r)
{
  const TAfxDocumentPage* page = PcbPage(layout);
  if (!page) return true;
  for (const auto& object : page->Objects) {
    if (!dynamic_cast<const TAfxSymbolObj*>(object.get())) continue;
    TRect common;
    if (IntersectRect(common, r, object->Bounds)) return false;
  }
  return true;
}

// Each edge must lie within -32768 to 32767, both ends included.
bool PlacementFits(const TRect& r)
{
  auto inRange = [](int v) { return v >= INT16_MIN && v <= INT16_MAX; };
  return inRange(r.left) && inRange(r.top) && inRange(r.right) && inRange(r.bottom);
}

bool PastedItemFits(const TConversionLayout& layout, TPoint pasteOffset)
{
  const TAfxDocumentPage* item = layout.Item ? layout.Item->FirstPage() : nullptr;
  if (!item) return true;
  for (const auto& object : item->Objects) {
    const TRect& b = object->Bounds;
    // Summed in 64 bits so that a large offset cannot wrap back into range. A right edge of 32000
    // pasted at 1000 gives 33000, which is over 32767 and fails the whole item.
    const int64_t l = int64_t(b.left) + pasteOffset.x, t = int64_t(b.top) + pasteOffset.y,
                  r = int64_t(b.right) + pasteOffset.x, bt = int64_t(b.bottom) + pasteOffset.y;
    if (l < INT16_MIN || t < INT16_MIN || r > INT16_MAX || bt > INT16_MAX) return false;
  }
  return true;
}

std::string ComponentDoesNotFitMessage(const TMakePcbComponent& component)
{
  return PartDoesNotFitMessage(ComponentMessageName(component));
}

std::string PartDoesNotFitMessage(const std::string& name)
{
  // Ampersands in the name are doubled because message text may treat a single one as a shortcut
  // mark.
  return "The component " + DoubleAmpersands(name) +
         " does not fit on the PCB layout. The component has been removed.";
}


void ReportComponentDoesNotFit(const TMakePcbComponent& component)
{
  ShowImportError(ComponentDoesNotFitMessage(component));
}

// Each entry pairs a symbol with a copy of its bounds, so the spread can move rectangles without
// touching the page. The page still owns the symbols, and the pointers are good only while it
// holds them.
TPlacedSymbols ListPlacedSymbols(const TConversionLayout& layout)
{
  TPlacedSymbols symbols;
  if (const TAfxDocumentPage* page = PcbPage(layout))
    for (const auto& object : page->Objects)
      if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(object.get()))
        symbols.push_back({symbol, symbol->Bounds});
  return symbols;
}

} // namespace tsx
