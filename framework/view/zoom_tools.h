#pragma once
// The zoom, pan, origin and delete tools, and the zoom commands the menus and buttons call. Each
// tool returns to the default tool on a right click or Escape unless it is in a drag.
#include "framework/view/afx_tool.h"

#include <vector>

namespace tsx {

class TAfxDocumentObj;

inline constexpr const char* ZoomIdleHint =
    "Click to zoom in. Click the right button to zoom "
    "out. Hold the mouse button down to zoom in to an area.";
inline constexpr const char* ZoomAreaHint =
    "Move the mouse to adjust the area size and release the mouse button.";
inline constexpr const char* PanIdleHint = "Press and hold the mouse button to begin panning.";
inline constexpr const char* PanningHint =
    "Move the mouse to pan around the circuit. Release the mouse button to finish.";
inline constexpr const char* OriginIdleHint =
    "Click on the circuit to select the new origin position.";
inline constexpr const char* OriginPlacingHint =
    "Move the mouse to adjust the origin position. Release the mouse button to finish.";
inline constexpr const char* DeleteIdleHint = "Move over the object you wish to delete.";
inline constexpr const char* DeleteOverObjectAction = "Click to delete this object.";
inline constexpr const char* ShowOriginQuestion =
    "The origin is currently hidden. Do you wish to display it now?";
constexpr int ZoomCursor = 1001, PanCursor = 1011, DeleteCursor = 1017, DeleteOverCursor = 1018;
// The zoom-in and zoom-out step of a click and of the commands, percentage points.
constexpr int ZoomStep = 50;

class TAfxZoomTool : public TAfxTool
{
public:
  TAfxZoomTool() : TAfxTool(ZoomToolId) {}
  bool AreaDrag = false;
  TRect AreaRect;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;

  // Changes the zoom by delta points (kept within 25 to 400) with the document point p staying
  // where it is in the window.
  void ZoomAtPoint(TAfxDocumentView* view, int delta, TPoint p);
  void ZoomBy(TAfxDocumentView* view, int delta);
  void ZoomTo(TAfxDocumentView* view, int percent);
  void ZoomToPage(TAfxDocumentView* view);
  // Fits the union of the objects' bounds, grown by margin per cent; an empty list changes
  // nothing.
  void ZoomToObjects(TAfxDocumentView* view, const std::vector<TAfxDocumentObj*>& list, int margin);
  void ZoomToDesign(TAfxDocumentView* view);
  void ZoomToSelection(TAfxDocumentView* view);
};

class TAfxPanTool : public TAfxTool
{
public:
  TAfxPanTool() : TAfxTool(PanToolId) {}
  bool Panning = false;
  TPoint LastPointer;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
};

class TAfxOriginTool : public TAfxTool
{
public:
  TAfxOriginTool() : TAfxTool(OriginToolId) {}
  bool Placing = false;
  TPoint NewOrigin;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;

private:
  void DrawMarker(TAfxDocumentView* view, TPoint p);
};

class TAfxDeleteTool : public TAfxTool
{
public:
  TAfxDeleteTool() : TAfxTool(DeleteToolId) {}

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
};

// The program's one instance of each.
TAfxZoomTool& ZoomTool();
TAfxPanTool& PanTool();
TAfxOriginTool& OriginTool();
TAfxDeleteTool& DeleteTool();
// Makes the framework's five tools, so that they are in the tool list from start-up.
void CreateFrameworkTools();

} // namespace tsx
