#pragma once
// The filled polygons the drawing benchmarks repaint: twelve-sided, 200 units across, in 40
// columns of 50 rows that fill a 10,240 x 7,680 page.
#include "drawing/shapes/polygon_obj.h"
#include "framework/document/document.h"

#include <cmath>
#include <memory>

namespace tsx {

inline void AddBenchPolygons(TAfxDocument& doc, int count)
{
  constexpr int Nodes = 12;
  for (int i = 0; i < count; ++i) {
    const int cx = (i % 40) * 256 + 128, cy = (i / 40) * 150 + 75;
    auto p = std::make_unique<TAfxPolygonObj>();
    p->CreatePolygon({cx + 100, cy}, {cx + 100, cy});
    p->NodeCount = 0;
    for (int n = 0; n < Nodes; ++n) {
      const double a = 2 * M_PI * n / Nodes;
      p->AddNode({cx + int(100 * std::cos(a)), cy + int(60 * std::sin(a))});
    }
    p->UpdateBoundsFromNodes();
    p->Closed = 1;
    p->BrushColour = 0x00C0C0C0;
    p->Layer = 14;
    doc.AddObjectToPage(doc.FirstPage(), std::move(p));
  }
}

} // namespace tsx
