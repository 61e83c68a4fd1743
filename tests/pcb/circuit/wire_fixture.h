#pragma once
// The copper, symbol and wire classes registered once, a view without page frame as the active
// view (ten units a pixel at 100 %), and helpers that put finished wires and dots on the page.
#include "../copper/copper_fixture.h"
#include "framework/document/object_kinds.h"
#include "pcb/circuit/circuit_classes.h"
#include "pcb/circuit/junction_obj.h"
#include "pcb/circuit/wire_obj.h"

#include <memory>
#include <vector>

namespace tsx {

inline void RegisterCircuitClasses()
{
  static bool done = false;
  if (done) return;
  RegisterCopperClasses();
  RegisterSymbolObjects();
  RegisterWireClasses();
  done = true;
}

// A finished wire through the points, not in a document.
inline std::unique_ptr<TWireObj> MakeWire(const std::vector<TPoint>& points)
{
  auto w = CreateWireBetween(points[0], points[1]);
  for (size_t i = 2; i < points.size(); ++i)
    w->AppendNode(points[i]);
  w->RecalcBounds(nullptr, true, 0);
  return w;
}

struct TWireFixture : TCopperFixture
{
  TWireFixture() { RegisterCircuitClasses(); }
  TWireObj* AddWire(const std::vector<TPoint>& points)
  {
    return static_cast<TWireObj*>(doc->AddObjectToPage(&page(), MakeWire(points)));
  }
  TWireJunctionObj* AddDot(TPoint p)
  {
    return static_cast<TWireJunctionObj*>(doc->AddObjectToPage(&page(), CreateJunctionAt(p)));
  }
  template <class T> std::vector<T*> ObjectsOf()
  {
    std::vector<T*> out;
    for (auto& o : page().Objects)
      if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
    return out;
  }
  // The centres of the page's dots, in page order.
  std::vector<TPoint> DotCentres()
  {
    std::vector<TPoint> out;
    for (TWireJunctionObj* j : ObjectsOf<TWireJunctionObj>())
      out.push_back({j->Bounds.left + JunctionRadius, j->Bounds.top + JunctionRadius});
    return out;
  }
};

} // namespace tsx
