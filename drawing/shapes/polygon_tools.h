#pragma once
// The two tools that make polygons: the polygon tool adds one line per press-drag-release and
// closes the polygon when a line ends on its first node; the freehand tool adds a node for every
// move while the button is held. Before its first line is added to the document the polygon
// belongs to the tool.
#include "drawing/shapes/polygon_obj.h"
#include "framework/view/afx_tool.h"

#include <memory>

namespace tsx {

constexpr int16_t PolygonToolId = -296, FreehandToolId = -295;
constexpr int16_t PolygonToolCommand = int16_t(64565), FreehandToolCommand = int16_t(64566);
// The pointer that offers to close the polygon (the mark-only form without the system pointer).
constexpr int CloseCursorId = 1014;

class TAfxPolygonTool : public TAfxTool
{
public:
  TAfxPolygonTool();

  // The polygon being built: owned here until its first line is added to the document.
  std::unique_ptr<TAfxPolygonObj> Pending;
  TAfxPolygonObj* Polygon = nullptr;
  TAfxDocumentView* View = nullptr;
  bool Ready = true;
  bool LineDragged = false;
  bool CloseOffered = false;
  bool DoubleClicked = false;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void DblClick(TAfxDocumentView* view) override { DoubleClicked = true; }
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  void Reset() override;
  void Finish();

private:
  // Forgets a polygon that left the view's page (undone, deleted) while it was being built.
  void CheckPolygon(TAfxDocumentView& view);
  void DrawFeedback(TAfxDocumentView& view);
  void ShowIdleHint();
  // Drops the polygon of the document or the tool and returns to ready.
  void Abandon();
};

class TAfxFreehandPolygonTool : public TAfxTool
{
public:
  TAfxFreehandPolygonTool();

  std::unique_ptr<TAfxPolygonObj> Polygon;
  TAfxDocumentView* View = nullptr;
  bool Ready = true;
  bool Drawing = false;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  void Reset() override;
  void Finish();

private:
  void DrawOutline();
};

// The single instance of each, made on first use (the module's start-up makes them).
TAfxPolygonTool& PolygonTool();
TAfxFreehandPolygonTool& FreehandPolygonTool();
// The menu entry each tool checks while it is current.
void SetPolygonToolMenuItem(void* item);
void SetFreehandToolMenuItem(void* item);

} // namespace tsx
