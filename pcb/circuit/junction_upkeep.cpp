#include "pcb/circuit/junction_upkeep.h"

#include "framework/app/interface_setup.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/junction_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/wire_obj.h"

#include <algorithm>
#include <unordered_set>

namespace tsx {

namespace {

// The fine-grid snap moves a point by at most 2 units, less than the tolerance, so twice the
// tolerance around a snapped point reaches every registration that may meet it or run a
// segment through it.
constexpr int Reach = 2 * MeetTolerance;

// Only a dot that lies on the page itself can be taken off it.
bool OnPage(const TWireJunctionObj& dot)
{
  return dot.Document && dot.Page && !dot.Parent && !dot.GroupMember;
}

TRect Grown(const TRect& r, int d)
{
  return {std::min(r.left, r.right) - d, std::min(r.top, r.bottom) - d,
          std::max(r.left, r.right) + d, std::max(r.top, r.bottom) + d};
}

bool Meet(const TRect& a, const TRect& b)
{
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool MeetsAny(const TRect& box, const std::vector<TRect>& rects)
{
  return std::any_of(rects.begin(), rects.end(), [&](const TRect& r) { return Meet(box, r); });
}

bool InsideAny(TPoint p, const std::vector<TRect>& rects)
{
  return MeetsAny({p.x, p.y, p.x, p.y}, rects);
}

// Where an object's registrations lie: a wire's nodes as placed, anything else's placed
// rectangle (a dot registers its centre).
TRect ConnectionBox(const TPlacedObject& o)
{
  const auto* wire = dynamic_cast<const TWireObj*>(o.Object);
  if (!wire || wire->NodeCount() < 1) return Grown(o.Rect, 0);
  const TPoint first = wire->Path.NodeIn(o.Rect, 0);
  TRect box{first.x, first.y, first.x, first.y};
  for (int i = 1; i < wire->NodeCount(); ++i) {
    const TPoint p = wire->Path.NodeIn(o.Rect, i);
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  return box;
}

// Everything the analysis's fine-grid snap reads: another snap may put points elsewhere on the
// whole page.
uint64_t SnapKeyOf(const TAfxDocumentView* view)
{
  uint64_t key = 1;
  if (view)
    key |= 2 | (view->GridDivisionsX > 0 ? 4 : 0) | (uint64_t(uint32_t(view->GridSpacingX)) << 32);
  if (DrawingState().Printing) key |= 8;
  if (InterfaceSetup) key |= 16;
  return key;
}

uint64_t PointKey(TPoint p)
{
  return (uint64_t(uint32_t(p.x)) << 32) | uint32_t(p.y);
}

// Runs the analysis over the objects near the marked region and answers the meeting points it
// settles, as a whole-page analysis would. Which node an end joins depends on the ends
// registered before it within the tolerance, and theirs on others', so a meeting point is only
// settled together with every point chained to it by points that meet: the chain is followed
// out of the region as far as it goes, each round taking in the objects near its new points.
std::unordered_set<uint64_t> AnalyseRegion(TCircuitAnalysis& analysis, TAfxDocument& document,
                                           const TJunctionRegion& region)
{
  const std::vector<TPlacedObject> objects = PlacedObjects(document);
  std::vector<TRect> boxes;
  boxes.reserve(objects.size());
  for (const TPlacedObject& o : objects)
    boxes.push_back(ConnectionBox(o));

  // Marked rectangles, and where the marked objects (or their groups) lie now.
  std::vector<TRect> seeds;
  for (const TRect& r : region.Rects)
    seeds.push_back(Grown(r, Reach));
  if (!region.Objects.empty()) {
    const std::unordered_set<const TAfxDocumentObj*> marked(region.Objects.begin(),
                                                            region.Objects.end());
    for (size_t i = 0; i < objects.size(); ++i)
      for (const TAfxDocumentObj* o = objects[i].Object; o; o = o->Parent)
        if (marked.count(o)) {
          seeds.push_back(Grown(boxes[i], Reach));
          break;
        }
  }

  // Every object that may register a point meeting a point in `covered`, or a segment through
  // one, is taken in.
  std::vector<TRect> covered = seeds;
  for (;;) {
    std::vector<TRect> reach;
    reach.reserve(covered.size());
    for (const TRect& r : covered)
      reach.push_back(Grown(r, Reach));
    std::vector<TPlacedObject> nearby;
    for (size_t i = 0; i < objects.size(); ++i)
      if (MeetsAny(boxes[i], reach)) nearby.push_back(objects[i]);
    analysis.Run(nearby);

    const std::vector<TPoint>& points = analysis.Points();
    std::vector<bool> seeded(points.size());
    for (size_t i = 0; i < points.size(); ++i)
      seeded[i] = InsideAny(points[i], seeds);
    const std::vector<bool> chained = ChainedPoints(points, std::move(seeded));
    std::unordered_set<uint64_t> settled;
    std::vector<TRect> beyond;
    for (size_t i = 0; i < points.size(); ++i) {
      if (!chained[i]) continue;
      settled.insert(PointKey(points[i]));
      if (!InsideAny(points[i], covered)) beyond.push_back({points[i], points[i]});
    }
    if (beyond.empty()) return settled;
    covered.insert(covered.end(), beyond.begin(), beyond.end());
  }
}

} // namespace

void UpdateJunctions(TAfxDocument& document, TAfxDocumentView* view)
{
  const TCircuitConversionState& state = CircuitConversion();
  if (state.JunctionUpdatesSuspended) return;
  document.JunctionsOutOfDate = false;
  if (view && view->Document != &document) view = nullptr;
  const uint64_t snapKey = SnapKeyOf(view);
  const TJunctionRegion region = std::move(document.JunctionRegion);
  // Net analysis numbers the nets of the whole page.
  const bool whole = region.WholePage || region.SnapKey != snapKey || state.NetAnalysisMode;
  TCircuitAnalysis analysis(view, state.NetAnalysisMode);
  std::unordered_set<uint64_t> settled;
  if (whole)
    analysis.Run(document);
  else
    settled = AnalyseRegion(analysis, document, region);
  const auto inScope = [&](TPoint p) { return whole || settled.count(PointKey(p)) != 0; };

  // Collected first: deleting frees the dots the node list names.
  std::vector<TWireJunctionObj*> remove;
  std::vector<TPoint> add;
  for (const TSchematicNodeItem& n : analysis.Nodes()) {
    if (!inScope(n.Point)) continue;
    if (n.Junction && n.EndCount < 3 && OnPage(*n.Junction))
      remove.push_back(n.Junction);
    else if (!n.Junction && n.EndCount >= 3)
      add.push_back(n.Point);
  }
  for (size_t i = 0; i < analysis.SurplusJunctions().size(); ++i) {
    TWireJunctionObj* dot = analysis.SurplusJunctions()[i];
    if (inScope(analysis.SurplusPoints()[i]) && OnPage(*dot)) remove.push_back(dot);
  }
  std::unordered_set<TWireJunctionObj*> deleted;
  for (TWireJunctionObj* dot : remove)
    if (deleted.insert(dot).second) dot->Delete();
  for (const TPoint p : add) {
    auto dot = CreateJunctionAt(p);
    dot->NormaliseBounds();
    document.AddObject(std::move(dot));
  }
  // The dots' own coming and going changes no wire end; everything else is settled now.
  document.JunctionsOutOfDate = false;
  document.JunctionRegion = TJunctionRegion{false, {}, {}, snapKey};
}

void UpdateJunctions(TAfxDocument& document)
{
  UpdateJunctions(document, ActiveDocumentView());
}

} // namespace tsx
