#pragma once
// A polyline object of up to 200 nodes (a copper track, a circuit-diagram wire): its record
// fields, drawing, hit tests, node handles and drags, turns and node snapping. Its nodes are
// offsets inside its bounds, so moving the bounds moves the line; editing a node makes them
// document points until RecalcBounds fits the bounds again. Kinds differ in a few hooks.
#include "framework/document/document_obj.h"
#include "pcb/copper/node_path.h"

#include <cstdint>
#include <memory>

namespace tsx {

constexpr int PathNodeCursor = 1005;

class TNodePathObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TNodePathObj, TAfxDocumentObj)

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
  TPoint GetHandleDirection(THandleCode code) override;
  int GetHandleCursor(THandleCode code) override;
  bool IsNodeHandle(THandleCode code) override { return code < Path.NodeCount; }
  // One undo step named "Edit" and the kind's name.
  void BeginNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void DragNode(THandleCode code, TPoint p, TAfxDocumentView* view) override;
  void EndNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  // At least 1 x 1 and at most the largest frame, as the record's reader requires.
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;
  void EditItem() override;
  int GetLineWidth(TAfxDocumentView* view) override;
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
  // Fits the bounds to the absolute nodes and stores them relative again; a line in a document
  // is redrawn: wholly, or only the segments next to the node.
  void RecalcBounds(TAfxDocumentView* view, bool whole, int node);
  // The first segment under the document point, 0 when none is.
  int SegmentAt(TPoint p, TAfxDocumentView* view);

  // Kind hooks.
  // Squares up a segment nearly on an axis; tracks keep their segments as drawn. Coarse squaring
  // gets the document points of the nodes and the view that RecalcBounds was given (or nil).
  virtual void StraightenSegment(TPoint& a, TPoint& b, bool coarse, TAfxDocumentView* view) {}
  // A new two-node line of this kind from a to b with document-point nodes, for the second
  // half of a broken line; not in a document.
  virtual std::unique_ptr<TNodePathObj> CreateBreakPart(TPoint a, TPoint b, TAfxDocumentView* view)
  {
    return nullptr;
  }

protected:
  // The pen and brush of Draw.
  virtual void SetDrawingPen(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, int layer);
  // Added to the hit tolerance across an axis-parallel segment outside the normal draw mode.
  virtual int AxisHitSlack() const { return 6; }
  // Whether SnapToNearPoint moves node positions onto the fine grid before comparing.
  virtual bool SnapsNodesToFineGrid() const { return true; }
  // The nodes or their placement changed (turned, dragged, pasted, refitted).
  virtual void NodesChanged() {}

private:
  void InvalidateSegments(int node);
};

} // namespace tsx
