#pragma once
// One analysis of a circuit diagram's page: where wire ends meet (the nodes, with their end
// counts and junction dots) and, in net analysis mode, which wires and circuit-diagram pins share
// a net. Objects register themselves with the analysis in progress through their
// RegisterConnections and RegisterJunctions. Meeting points are found through a hash of points
// and sorted rows and columns of nodes, so an analysis costs about the page's size, not its ends
// times its nodes; the literal scans remain as the reference that tests compare against.
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentObj;
class TAfxDocumentView;
class TPinObj;
class TWireJunctionObj;
class TWireObj;

// Two coordinates meet when they differ by at most this many document units.
constexpr int MeetTolerance = 10;
constexpr bool Near(int a, int b)
{
  return b - MeetTolerance <= a && a <= b + MeetTolerance;
}
constexpr bool PointsMeet(TPoint a, TPoint b)
{
  return Near(a.x, b.x) && Near(a.y, b.y);
}
// On the segment: at either end, or along it when it is horizontal or vertical.
bool PointOnSegment(TPoint p, TPoint a, TPoint b);
bool SegmentsTouch(TPoint a1, TPoint a2, TPoint b1, TPoint b2);
// The centre of a rectangle: integer halves from its top-left corner.
constexpr TPoint RectCentre(const TRect& r)
{
  return {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
}

// Directions of the ends registered at a node.
enum TNodeDirection : uint8_t { ndMixed = 0, ndHorizontal = 1, ndVertical = 2 };

struct TSchematicNodeItem
{
  TPoint Point;                         // the first point registered there
  int16_t EndCount = 0;                 // wire ends counted at the node
  TWireJunctionObj* Junction = nullptr; // the dot found there, a link
  uint8_t Direction = ndMixed;
};

struct TSchematicPinItem
{
  TPoint Point; // the pin's centre, snapped
  TPinObj* Pin = nullptr;
};

// Which of the points are linked to a seed by a chain of points that meet, the seeds included.
std::vector<bool> ChainedPoints(const std::vector<TPoint>& points, std::vector<bool> seeds);

// An object of the page with its rectangle placed through every enclosing group.
struct TPlacedObject
{
  TAfxDocumentObj* Object = nullptr;
  TRect Rect;
};
// The page's objects in page order, each group followed by its children.
std::vector<TPlacedObject> PlacedObjects(TAfxDocument& document);

// The object itself or its nearest enclosing group that is a component symbol; nil when none.
TAfxDocumentObj* OwningSymbol(TAfxDocumentObj* object);

class TCircuitAnalysis
{
public:
  // The view snaps the points (nil: not snapped). In net analysis mode pins and wires get nets,
  // numbered by newNet (1, 2, 3 ... without one).
  TCircuitAnalysis(TAfxDocumentView* view, bool netAnalysis,
                   std::function<int16_t()> newNet = nullptr);
  ~TCircuitAnalysis();
  TCircuitAnalysis(const TCircuitAnalysis&) = delete;
  TCircuitAnalysis& operator=(const TCircuitAnalysis&) = delete;

  // The analysis whose Run is in progress; nil outside one.
  static TCircuitAnalysis* Current();

  // The five passes over the document's page.
  void Run(TAfxDocument& document);
  // The same over these objects only, a selection of PlacedObjects in its order (the junction
  // upkeep of part of a page); in net analysis mode they must be the whole page.
  void Run(const std::vector<TPlacedObject>& objects);

  // Registrations, from the objects during Run.
  void RegisterWireEnd(uint8_t direction, TPoint p);
  void RegisterJunctionAt(TWireJunctionObj* junction, TPoint p);
  void RegisterSegment(TPoint a, TPoint b);
  void RegisterCircuitPin(TPinObj* pin, TPoint p);

  const std::vector<TSchematicNodeItem>& Nodes() const { return nodes_; }
  const std::vector<TSchematicPinItem>& Pins() const { return pins_; }
  // Dots that another dot at the same meeting point displaced; the upkeep removes them.
  const std::vector<TWireJunctionObj*>& SurplusJunctions() const { return surplus_; }
  // The Point of the node each surplus dot was displaced at, in the same order.
  const std::vector<TPoint>& SurplusPoints() const { return surplusPoints_; }
  // Every wire end and dot centre registered, snapped, in order.
  const std::vector<TPoint>& Points() const { return points_; }

  // False: every look-up scans the whole node list, as the plain rule reads (tests).
  bool Indexed = true;

private:
  TPoint Snap(TPoint p) const;
  int FindNode(TPoint p) const; // the first node meeting p, -1 when none
  int AppendNode(const TSchematicNodeItem& node);
  void CountEndAt(int node, uint8_t direction);
  void BuildLines();
  void FloodNets(const std::vector<TPlacedObject>& objects);

  TAfxDocumentView* view_;
  bool netAnalysis_;
  std::function<int16_t()> newNet_;
  int16_t netCounter_ = 0;
  TCircuitAnalysis* previous_ = nullptr;
  std::vector<TSchematicNodeItem> nodes_;
  std::vector<TSchematicPinItem> pins_;
  std::vector<TWireJunctionObj*> surplus_;
  std::vector<TPoint> surplusPoints_, points_;
  // Nodes by cell of MeetTolerance + 1 units: points that meet lie in neighbouring cells.
  std::unordered_map<uint64_t, std::vector<int>> cells_;
  // Nodes by row (y cell) sorted by x, and by column (x cell) sorted by y, for the segment
  // searches; rebuilt when nodes were added since.
  std::unordered_map<int, std::vector<std::pair<int, int>>> rows_, columns_;
  bool linesBuilt_ = false;
};

} // namespace tsx
