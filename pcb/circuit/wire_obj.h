#pragma once
// A circuit-diagram wire: a polyline of up to 200 nodes on the circuit-diagram layer, drawn one
// pixel wide, whose segments are squared up when they lie nearly on an axis. It shares the
// track's node model; every change to it marks the document's junction dots out of date.
#include "pcb/copper/node_path_obj.h"

#include <cstdint>
#include <memory>

namespace tsx {

constexpr uint16_t WireClassId = 1007;
constexpr int16_t WireWidth = 10; // thou, every new wire's
// Ends closer than these on an axis are squared onto it (document units or pixels); a segment
// close on both is squared across its run only, so it never shrinks to a point.
constexpr int FineStraightening = 2, CoarseStraightening = 20;

class TWireObj : public TNodePathObj
{
  TSX_PERSISTENT(TWireObj, TNodePathObj)

public:
  int16_t NetId = 0; // the connectivity analysis's net; not stored

  void Delete() override;
  // The page order decides which end places a meeting point.
  void BringToFront() override;
  void SendToBack() override;
  std::string GetHandleName(THandleCode) override { return "wire"; }
  std::string GetKindName() override { return "Wire"; }
  void RegisterConnections(const TRect& rect, bool segments) override;

  // Marks the document's junctions out of date where analyses counted this wire since its last
  // mark, and wherever it lies when the upkeep runs.
  void MarkJunctionsOutOfDate();

  int SegmentCount() const { return Path.NodeCount > 1 ? Path.NodeCount - 1 : 0; }
  // The document positions of nodes i and i + 1 for the wire placed at r.
  std::pair<TPoint, TPoint> SegmentEnds(const TRect& r, int i) const;

  // Ends within 20 (coarse) or 2 of each other on an axis both take the smaller coordinate.
  // Squaring the nodes in the view's page, an end on a circuit-diagram pin keeps its place and
  // the other end comes into line with it; a segment between two pins stays as drawn, so that
  // squaring never takes a wire off a pin it was drawn to.
  void StraightenSegment(TPoint& a, TPoint& b, bool coarse, TAfxDocumentView* view) override;
  std::unique_ptr<TNodePathObj> CreateBreakPart(TPoint a, TPoint b,
                                                TAfxDocumentView* view) override;

protected:
  void SetDrawingPen(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, int layer) override;
  int AxisHitSlack() const override { return 15; }
  bool SnapsNodesToFineGrid() const override { return false; }
  void NodesChanged() override;

private:
  // The ends counted by analyses since the last mark, as placed then.
  TRect countedBox_;
  bool counted_ = false;
};

// A new two-node wire from a to b with document-point nodes, on the circuit-diagram layer and of
// the wire width, not in any document. The caller calls RecalcBounds before it is drawn or kept.
std::unique_ptr<TWireObj> CreateWireBetween(TPoint a, TPoint b);

} // namespace tsx
