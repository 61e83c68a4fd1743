// The passes that move the layout's symbols apart (spreading) and together again (compaction).
#include "framework/document/document.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/conversion_layout.h"
#include "pcb/circuit/symbol_obj.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace tsx {

namespace {

constexpr int MoveStep = 91;
constexpr int Clearance = 91;
// Far beyond any layout: shifts that pile up saturate here instead of wrapping, and the symbol
// is left out as one that does not fit.
constexpr int64_t FarLimit = int64_t(1) << 30;

int Saturate(int64_t v)
{
  return int(std::clamp<int64_t>(v, -FarLimit, FarLimit));
}

TRect Moved(const TRect& r, int64_t dx, int64_t dy)
{
  return {Saturate(r.left + dx), Saturate(r.top + dy), Saturate(r.right + dx),
          Saturate(r.bottom + dy)};
}

bool Meet(const TRect& a, const TRect& b)
{
  TRect common;
  return IntersectRect(common, a, b);
}

// Indices of the symbols ordered by one edge; equal edges keep page order.
std::vector<size_t> OrderBy(const TPlacedSymbols& symbols, int TRect::*edge)
{
  std::vector<size_t> order(symbols.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return symbols[a].Rect.*edge < symbols[b].Rect.*edge;
  });
  return order;
}

// From the second-to-last symbol back to the first: the later symbols that come into A's zone
// all move on by the largest distance one of them lacks.
template <class Zone, class Missing>
void Spread(TPlacedSymbols& symbols, const std::vector<size_t>& order, bool down, Zone zoneOf,
            Missing missing)
{
  for (int n = int(order.size()) - 2; n >= 0; --n) {
    const TRect a = symbols[order[size_t(n)]].Rect;
    const TRect zone = zoneOf(a);
    int64_t shift = 0;
    for (size_t m = size_t(n) + 1; m < order.size(); ++m) {
      const TRect& b = symbols[order[m]].Rect;
      if (Meet(InflateRect(b, Clearance, Clearance), zone)) shift = std::max(shift, missing(a, b));
    }
    if (shift <= 0) continue;
    for (size_t m = size_t(n) + 1; m < order.size(); ++m) {
      TPlacedSymbol& later = symbols[order[m]];
      later.Rect = down ? Moved(later.Rect, 0, shift) : Moved(later.Rect, shift, 0);
      SnapThroughAnchor(*later.Symbol, later.Rect);
    }
  }
}

std::vector<TAfxSymbolObj*> SymbolsOrderedBy(const TConversionLayout& layout, int TRect::*edge)
{
  const TPlacedSymbols symbols = ListPlacedSymbols(layout);
  std::vector<TAfxSymbolObj*> ordered;
  for (size_t i : OrderBy(symbols, edge))
    ordered.push_back(symbols[i].Symbol);
  return ordered;
}

} // namespace

void SpreadComponentsHorizontally(TPlacedSymbols& symbols, int pitch)
{
  Spread(
      symbols, OrderBy(symbols, &TRect::left), false,
      [pitch](const TRect& a) {
        TRect z = InflateRect(a, Clearance, Clearance);
        z.right += pitch;
        return z;
      },
      [pitch](const TRect& a, const TRect& b) { return int64_t(a.right) + pitch - b.left; });
}

void SpreadComponentsVertically(TPlacedSymbols& symbols, int pitch)
{
  Spread(
      symbols, OrderBy(symbols, &TRect::top), true,
      [pitch](const TRect& a) {
        TRect z = InflateRect(a, Clearance, Clearance);
        z.bottom += pitch;
        return TRect{z.left - Clearance, z.top - pitch - Clearance, z.right + Clearance,
                     z.bottom + pitch + Clearance};
      },
      [pitch](const TRect& a, const TRect& b) { return int64_t(a.bottom) + pitch - b.top; });
}

void CompactComponentsUp(TConversionLayout& layout)
{
  const int pitch = PlacementPitch(layout.Options.CompactLevel);
  const int half = MulDiv(pitch, 1, 2);
  const TRect bounds = SymbolsBounds(layout);
  for (TAfxSymbolObj* symbol : SymbolsOrderedBy(layout, &TRect::top)) {
    TRect r = symbol->Bounds;
    while (bounds.top + MoveStep <= r.top) {
      if (!IsPlacementStripFree(layout, {r.left - half, r.top - pitch, r.right + half, r.top - 1}))
        break;
      r = OffsetRect(r, 0, -MoveStep);
      SnapThroughAnchor(*symbol, r);
    }
    if (r != symbol->Bounds && PlacementFits(r)) symbol->SetBounds(r, nullptr);
  }
}

void CompactComponentsLeft(TConversionLayout& layout)
{
  const int pitch = PlacementPitch(layout.Options.CompactLevel);
  const int half = MulDiv(pitch, 1, 2);
  const TRect bounds = SymbolsBounds(layout);
  const std::vector<TAfxSymbolObj*> ordered = SymbolsOrderedBy(layout, &TRect::left);
  for (size_t i = 0; i < ordered.size(); ++i) {
    TAfxSymbolObj* symbol = ordered[i];
    TRect r = symbol->Bounds;
    // The neighbour before it as it lies now, after its own move.
    const int limit = i == 0 ? bounds.left : ordered[i - 1]->Bounds.left;
    while (limit + MoveStep <= r.left) {
      if (!IsPlacementStripFree(layout, {r.left - pitch, r.top - half, r.left - 1, r.bottom + half}))
        break;
      r = OffsetRect(r, -MoveStep, 0);
      SnapThroughAnchor(*symbol, r);
    }
    if (r != symbol->Bounds && PlacementFits(r)) symbol->SetBounds(r, nullptr);
  }
}

} // namespace tsx
