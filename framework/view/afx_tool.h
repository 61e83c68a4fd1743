#pragma once
// Mouse tools: every tool is one global instance; exactly one is current and receives every key
// and mouse event of every document view. A tool may draw an XOR cursor mark at the mouse
// position, sets the views' cursor and status hint, and can nudge the pointer with the keys.
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace tsx {

class TAfxDocumentObj;
class TAfxDocumentView;
class TCanvas;

// Shift state bits of mouse and key events.
enum TShiftBit : uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};
using TShiftState = uint8_t;
enum TMouseButton : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Tool identifiers of the framework's own tools.
constexpr int16_t DefaultToolId = -100, SelectToolId = -99, ZoomToolId = -98, PanToolId = -97,
                  OriginToolId = -96, DeleteToolId = -95;
// The cursor that stands in for the pointer when a tool marks the position itself.
constexpr int NoCursorId = 1016;

class TAfxTool
{
public:
  explicit TAfxTool(int16_t id);
  virtual ~TAfxTool();
  TAfxTool(const TAfxTool&) = delete;
  TAfxTool& operator=(const TAfxTool&) = delete;

  int16_t Id;
  // Checked while the tool is current; the menu layer installs how (a menu item's handle).
  void* MenuItem = nullptr;
  int16_t ToolbarCommand = -1;
  TPoint MouseDownPoint;
  uint8_t MouseDownButton = 0;
  bool UseWindowsCursor = true;
  uint8_t CursorMarkShape = 2;
  bool MarkFollowsSnap = true;

  virtual void Activate();
  virtual void Deactivate();
  virtual void DrawCursorExtra(TCanvas& canvas, TAfxDocumentView* view, TPoint screen) {}
  virtual void Cancel(TAfxDocumentView* view) {}
  virtual void Click(TAfxDocumentView* view) {}
  virtual void DblClick(TAfxDocumentView* view) {}
  // A drag's source is the control it started from, the same object the hook is given; nil for
  // a drag from another program. state: 0 drag enter, 1 drag leave, 2 drag move.
  virtual void DragDrop(TAfxDocumentView* view, QObject* source, int x, int y) {}
  virtual void DragOver(TAfxDocumentView* view, QObject* source, int x, int y, int state,
                        bool& accept)
  {
    accept = false;
  }
  virtual void EndDrag(TAfxDocumentView* view, QObject* sender, QObject* target, int x, int y) {}
  virtual void KeyDown(TAfxDocumentView* view, uint16_t& key, TShiftState shift) {}
  virtual void KeyPress(TAfxDocumentView* view, char& key) {}
  virtual void KeyUp(TAfxDocumentView* view, uint16_t& key, TShiftState shift) {}
  virtual void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                         int y)
  {
  }
  virtual void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) {}
  virtual void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x, int y)
  {
  }
  virtual void Reset() {}
  virtual void NudgePointer(TAfxDocumentView* view, bool left, bool right, bool up, bool down);
  virtual void AfterMouseMove(TAfxDocumentView* view, int x, int y) {}

  static TAfxTool* FindCurrent();
  static void MakeCurrent(TAfxTool* tool);
};

TAfxTool* CurrentTool();
const std::vector<TAfxTool*>& ToolList();
extern int16_t CurrentToolId;
extern int ToolCursorId;
extern std::string ToolHintText;
TAfxTool& DefaultTool();
// Creates the default tool and the framework's select, zoom, pan, origin and delete tools, and
// makes the default tool current.
void InitToolsUnit();

void SetToolCursor(int cursorId);
void SetToolHint(const std::string& text);
void HideToolCursors();
void RestoreToolCursors();
void ShowToolCursor(TAfxDocumentView* view);
void HideToolCursor(TAfxDocumentView* view);
void MoveToolMark(TAfxDocumentView* view, TPoint raw, TPoint snapped, bool force);
void DrawToolCursorMark(TAfxTool& tool, TPoint docPoint, TCanvas& canvas, TAfxDocumentView* view);
void DrawRubberBandRect(TCanvas& canvas, const TRect& r);
// A tool's point pulled onto a nearby connection point, or else onto the grid when the view
// snaps, as the mouse events are; the hook's snap indicator shows which of the two happened.
TPoint SnapToolPoint(TAfxDocumentView& view, TPoint p);
// The topmost object under the document point on any visible layer, or nil.
TAfxDocumentObj* ObjectUnderPointer(TAfxDocumentView* view, TPoint p);
// The status text of a tool over an object: its kind, the name of its layer when the layer has
// one, then what a click does there.
std::string OverObjectHint(TAfxDocumentObj& obj, const std::string& action);

// What tools need of the window system: which view's viewport the pointer is over and where
// (client pixels), how to move it, and how a tool's menu item and toolbar button show that it is
// no longer current. The user interface installs these; without them no view is under the pointer.
struct TToolWindowServices
{
  std::function<std::optional<TPoint>(TAfxDocumentView*)> positionOver;
  std::function<void(TAfxDocumentView*, TPoint)> moveTo;
  std::function<void(TAfxTool&)> deactivated;
};
void SetToolWindowServices(TToolWindowServices services);
const TToolWindowServices& ToolWindowServices();

} // namespace tsx
