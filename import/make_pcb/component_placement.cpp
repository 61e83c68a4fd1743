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

constexpr int MoveStep = 91;
constexpr int CircuitOrigin = 1371; // where the circuit's top-left lands: 1.5 inch
constexpr int RowStart = 914;       // the row layout's first place: 1 inch in
constexpr int RowGap = 457;         // between the items of a row
constexpr int RowSpacing = 609;     // between rows
// The grid in hundredths of a unit.
constexpr int64_t GridHundredths = 9140;

TAfxDocumentPage* PcbPage(const TMakePcbState& state)
{
  return state.Pcb ? state.Pcb->FirstPage() : nullptr;
}

// The smallest rectangle holding every rectangle added, empty ones too (a union would skip them).
struct TEnclosure
{
  TRect Rect;
  bool Any = false;
  void Add(const TRect& r)
  {
    Rect = Any ? TRect{std::min(Rect.left, r.left), std::min(Rect.top, r.top),
                       std::max(Rect.right, r.right), std::max(Rect.bottom, r.bottom)}
               : r;
    Any = true;
  }
};

// The conversion's error box, with the hour-glass away while the user reads it.
void ShowPlacementError(const std::string& message)
{
  const int16_t waiting = SuspendWaitCursor();
  ShowConversionError(message);
  ResumeWaitCursor(waiting);
}

// Stores the spread place of a symbol that fits and brings its labels along; false when the
// symbol, or one of its labels, would leave what the layout holds.
bool StorePlacement(const TPlacedSymbol& placed)
{
  TAfxSymbolObj& symbol = *placed.Symbol;
  if (!PlacementFits(placed.Rect)) return false;
  if (placed.Rect == symbol.Bounds) return true;
  // A label pushed past the edge is clamped to it, which shrinks it: the size tells.
  std::vector<TSize> sizes;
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

// Takes a PCB symbol that no longer fits off the layout, with its labels, and out of the
// conversion: every component it served loses it, and the user is told once.
void RemoveMisplacedSymbol(TMakePcbState& state, TAfxSymbolObj* symbol)
{
  const TMakePcbComponent* named = nullptr;
  for (auto& component : state.Components) {
    if (component->PcbSymbol != symbol) continue;
    if (!named) named = component.get();
    component->PcbSymbol = nullptr;
    component->Included = false;
    if (TAfxSymbolObj* circuit = component->CircuitSymbol()) {
      circuit->ConversionDone = false;
      circuit->ConvertedSymbol = nullptr;
    }
  }
  std::string message;
  if (named) {
    message = ComponentDoesNotFitMessage(*named);
  } else {
    TMakePcbComponent unlisted;
    unlisted.Symbol = symbol;
    message = ComponentDoesNotFitMessage(unlisted);
  }
  symbol->Delete();
  state.ConvertedCount = std::max(0, state.ConvertedCount - 1);
  ShowPlacementError(message);
}

} // namespace

int PlacementPitch(int compactLevel)
{
  return (std::clamp(compactLevel, 0, 4) + 2) * MoveStep;
}

void CircuitComponentBounds(TMakePcbState& state)
{
  TEnclosure bounds;
  for (const auto& component : state.Components)
    bounds.Add(component->CircuitRect);
  state.Placement.CircuitBounds = bounds.Rect;
}

void CircuitPlacementOffset(TMakePcbState& state)
{
  const TRect& b = state.Placement.CircuitBounds;
  state.Placement.CircuitOffset = {CircuitOrigin - b.left, CircuitOrigin - b.top};
}

TPoint InitialComponentPosition(TMakePcbState& state, const TMakePcbComponent& component, int n)
{
  if (state.Options.AutoPlace) {
    const TPoint offset = state.Placement.CircuitOffset;
    TPoint p = ScaleCircuitPoint(
        {component.CircuitRect.left + offset.x, component.CircuitRect.top + offset.y});
    if (state.Options.AddBoard) {
      const int margin = VazarAdiroMarginDistance(state.Options.BoardMargin);
      p = {p.x + margin, p.y + margin};
    }
    return p;
  }
  int w = 0, h = 0;
  const TAfxDocumentPage* item = state.Item ? state.Item->FirstPage() : nullptr;
  if (item && n >= 0 && size_t(n) < item->Objects.size()) {
    w = item->Objects[size_t(n)]->Bounds.Width();
    h = item->Objects[size_t(n)]->Bounds.Height();
  }
  TPlacementState& place = state.Placement;
  const int pageWidth = state.Pcb ? state.Pcb->PageSize.x : 0;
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

void SnapThroughAnchor(TAfxDocumentObj& symbol, TRect& r)
{
  const TPoint a = symbol.GetRotatedAnchorOffset();
  TPoint p{r.left + a.x, r.top + a.y};
  SnapToPlacementGrid(p);
  const int w = r.Width(), h = r.Height();
  r.left = p.x - a.x;
  r.top = p.y - a.y;
  r.right = r.left + w;
  r.bottom = r.top + h;
}

void InitializeComponentPlacement(TMakePcbState& state)
{
  if (state.ConvertedCount <= 0 || !PcbPage(state)) return;
  StepProgressWithText("Initializing component placement");
  const int pitch = PlacementPitch(state.Options.CompactLevel);
  TPlacedSymbols symbols = ListPlacedSymbols(state);
  if (state.Options.AutoPlace) SpreadComponentsVertically(symbols, pitch);
  SpreadComponentsHorizontally(symbols, pitch);
  std::vector<TAfxSymbolObj*> misplaced;
  for (const TPlacedSymbol& placed : symbols)
    if (!StorePlacement(placed)) misplaced.push_back(placed.Symbol);
  for (TAfxSymbolObj* symbol : misplaced)
    RemoveMisplacedSymbol(state, symbol);
}

void OptimizeComponentPlacement(TMakePcbState& state)
{
  SetConversionStepState(crCompactBoard, csRunning);
  if (state.ConvertedCount <= 0 || !PcbPage(state)) return;
  StepProgressWithText("Optimizing component placement");
  CompactComponentsUp(state);
  CompactComponentsLeft(state);
  SetConversionStepState(crCompactBoard, csDone);
}

TRect SymbolsBounds(const TMakePcbState& state)
{
  TEnclosure bounds;
  if (const TAfxDocumentPage* page = PcbPage(state))
    for (const auto& object : page->Objects)
      if (dynamic_cast<const TAfxSymbolObj*>(object.get())) bounds.Add(object->Bounds);
  return bounds.Rect;
}

TRect AllObjectsBounds(const TMakePcbState& state)
{
  return state.Pcb ? state.Pcb->GetPageObjectsBounds() : TRect();
}

bool IsPlacementStripFree(const TMakePcbState& state, const TRect& r)
{
  const TAfxDocumentPage* page = PcbPage(state);
  if (!page) return true;
  for (const auto& object : page->Objects) {
    if (!dynamic_cast<const TAfxSymbolObj*>(object.get())) continue;
    TRect common;
    if (IntersectRect(common, r, object->Bounds)) return false;
  }
  return true;
}

bool PlacementFits(const TRect& r)
{
  auto inRange = [](int v) { return v >= INT16_MIN && v <= INT16_MAX; };
  return inRange(r.left) && inRange(r.top) && inRange(r.right) && inRange(r.bottom);
}

bool PastedItemFits(const TMakePcbState& state, TPoint pasteOffset)
{
  const TAfxDocumentPage* item = state.Item ? state.Item->FirstPage() : nullptr;
  if (!item) return true;
  for (const auto& object : item->Objects) {
    const TRect& b = object->Bounds;
    const int64_t l = int64_t(b.left) + pasteOffset.x, t = int64_t(b.top) + pasteOffset.y,
                  r = int64_t(b.right) + pasteOffset.x, bt = int64_t(b.bottom) + pasteOffset.y;
    if (l < INT16_MIN || t < INT16_MIN || r > INT16_MAX || bt > INT16_MAX) return false;
  }
  return true;
}

std::string ComponentDoesNotFitMessage(const TMakePcbComponent& component)
{
  return "The component " + DoubleAmpersands(ComponentMessageName(component)) +
         " does not fit on the PCB layout. The component has been removed.";
}

void ReportComponentDoesNotFit(const TMakePcbComponent& component)
{
  ShowPlacementError(ComponentDoesNotFitMessage(component));
}

TPlacedSymbols ListPlacedSymbols(const TMakePcbState& state)
{
  TPlacedSymbols symbols;
  if (const TAfxDocumentPage* page = PcbPage(state))
    for (const auto& object : page->Objects)
      if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(object.get()))
        symbols.push_back({symbol, symbol->Bounds});
  return symbols;
}

} // namespace tsx
