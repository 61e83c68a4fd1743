#pragma once
// A copper track: a polyline of up to 200 nodes drawn with a pen of the track's width on one
// copper layer. Its nodes are offsets inside its bounds, so moving the bounds moves the track;
// editing a node makes them document points until RecalcBounds fits the bounds again.
#include "framework/document/document_obj.h"
#include "pcb/copper/node_path.h"

#include <cstdint>
#include <memory>

namespace tsx {

constexpr uint16_t TrackClassId = 1001;
constexpr int TrackNodeCursor = 1005;

class TPCBTrackObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TPCBTrackObj, TAfxDocumentObj)

public:
  TNodePath Path;
  int16_t DrawingWidth = 0; // width units
  int16_t Width = 0;        // thou

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                      int layer) override;
  bool IntersectsSelectRect(const TRect& r, const TRect& other) override;
  THandleSet GetHandles() override;
  TPoint GetHandlePoint(THandleCode code) override;
  std::string GetHandleName(THandleCode) override { return "track"; }
  TPoint GetHandleDirection(THandleCode code) override;
  int GetHandleCursor(THandleCode code) override;
  bool IsNodeHandle(THandleCode code) override { return code < Path.NodeCount; }
  void BeginNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void DragNode(THandleCode code, TPoint p, TAfxDocumentView* view) override;
  void EndNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void EditItem() override;
  int GetLineWidth(TAfxDocumentView* view) override;
  std::string GetKindName() override { return "Track"; }
  bool SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                       int maxLength) override;
  bool IsHandleHollow(THandleCode code) override;
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;
  void SetReferenceRect(const TRect& r) override;

  int NodeCount() const { return Path.NodeCount; }
  // Nothing happens at 200 nodes.
  void AppendNode(TPoint p) { Path.AppendNode(p); }
  void MakeNodesAbsolute() { Path.MakeAbsolute(Bounds); }
  // The node's document position (the node itself while the nodes are document points).
  TPoint NodePosition(int i) const { return Path.NodeIn(Bounds, i); }
  // Fits the bounds to the absolute nodes and stores them relative again; a track in a document
  // is redrawn: wholly, or only the segments next to the node.
  void RecalcBounds(TAfxDocumentView* view, bool whole, int node);
  // Tracks keep their segments as drawn (the wire straightens its own).
  void StraightenSegment(TPoint& a, TPoint& b, bool coarse, TAfxDocumentView* view) {}
  // The first segment under the document point, 0 when none is.
  int SegmentAt(TPoint p, TAfxDocumentView* view);

private:
  void InvalidateSegments(int node);
};

// A new two-node track from a to b, not yet in a document, with nodes as document points: on
// the placement view's track layer (4 without one), of the default width. The caller calls
// RecalcBounds before the track is drawn, stored or hit.
std::unique_ptr<TPCBTrackObj> CreateTrackBetween(TPoint a, TPoint b);

} // namespace tsx
