#pragma once
// Seeded layouts of our own for the router's benchmarks: through-hole pads on a 0.1 inch lattice,
// joined by two-pin local nets, two-pin nets between random pads and multi-pin chains.
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_pad.h"

#include <random>
#include <set>

namespace tsx {

constexpr TPoint LetterPage{7769, 10054}; // 8.5 x 11 inches
constexpr TPoint LargestPage{32767, 32767};

// Adds up to `connections` net connections between pads to an empty page of the document (fewer
// when the page has no room for their pads).
inline void FillRouteLayout(TAfxDocument& doc, int connections, unsigned seed)
{
  std::mt19937 random(seed);
  const int tenth = 914 / 10;
  const TPoint page = doc.PageSize;
  // Pads every 0.3 inch, so two tracks pass between neighbours at the standard pitch.
  const int spacing = 3 * tenth;
  const int columns = (page.x - 2 * tenth) / spacing, rows = (page.y - 2 * tenth) / spacing;
  std::set<std::pair<int, int>> used;
  auto padAt = [&](int c, int r) {
    const TPoint p{tenth + c * spacing, tenth + r * spacing};
    if (used.insert({c, r}).second) {
      auto pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt(p);
      pad->SetPadAttributes(true, psRoundPad, 60, 60, 30, true);
      pad->Layer = 9;
      doc.AddObject(std::move(pad));
    }
    return p;
  };
  auto connect = [&](TPoint a, TPoint b) {
    auto net = CreateNetBetween(a, b);
    doc.AddObject(std::move(net));
  };
  // The pads of each net are kept apart from other nets': a pad belongs to one net only.
  std::set<std::pair<int, int>> taken;
  auto freeCell = [&](int c0, int r0, int reach) -> std::pair<int, int> {
    for (int attempt = 0; attempt < 50; ++attempt) {
      const int c = std::clamp(c0 + int(random() % (2 * reach + 1)) - reach, 0, columns - 1);
      const int r = std::clamp(r0 + int(random() % (2 * reach + 1)) - reach, 0, rows - 1);
      if (!taken.count({c, r})) return {c, r};
    }
    return {-1, -1};
  };
  int made = 0;
  // A page too small for the connections asked for stops filling instead of searching forever.
  int misses = 0;
  while (made < connections && misses < 10000) {
    const int kind = int(random() % 10);
    const auto start = freeCell(int(random() % columns), int(random() % rows), 0);
    if (start.first < 0) {
      ++misses;
      continue;
    }
    taken.insert(start);
    // 6 in 10 local pairs, 2 random pairs, 2 chains of three to five pads.
    const int pads = kind < 8 ? 2 : 3 + int(random() % 3);
    const int reach = kind < 6 || kind >= 8 ? 4 : std::max(columns, rows);
    std::pair<int, int> last = start;
    for (int p = 1; p < pads && made < connections; ++p) {
      const auto next = freeCell(last.first, last.second, reach);
      if (next.first < 0) {
        ++misses;
        break;
      }
      taken.insert(next);
      connect(padAt(last.first, last.second), padAt(next.first, next.second));
      last = next;
      ++made;
    }
  }
}

} // namespace tsx
