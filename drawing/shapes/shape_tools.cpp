/*
 * Supplies the kind-specific parts of the drag-to-size tools: the hints, a fresh shape at the
 * click point, and the correction of shapes that depend on the direction of the drag. NewShape
 * hands over an object of no size, and the line, arc and chord tools later read from its bounds
 * which way it was pulled open. Rectangle and ellipse need no such step and override nothing for
 * it. Each tool is a function-local static, reached through its accessor, which the menu item
 * setters use as well.
 */
#include "drawing/shapes/shape_tools.h"

#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"

namespace tsx {

namespace {
// Swapped edges in the bounds tell the direction of the drag. With left 100, right 40, top 50 and
// bottom 90 the flags passed are true for the horizontal and false for the vertical. Bounds whose
// edges have been put in order would give false twice and lose the direction.
void MirrorAsDragged(TAfxDrawingObj& shape)
{
  // The cast is unchecked, so only tools whose NewShape makes an arc shape may call this; here
  // those are the arc and chord tools.
  auto& arc = static_cast<TAfxArcShape&>(shape);
  MirrorArcPoints(arc.StartPoint, arc.EndPoint, arc.Bounds.right < arc.Bounds.left,
                  arc.Bounds.bottom < arc.Bounds.top);
}
} // namespace

TAfxLineTool::TAfxLineTool() : TAfxShapeTool(LineToolId, LineToolButton) {}

std::string TAfxLineTool::FirstHint() const
{
  return "Click where the line is to start then press and hold down the mouse button.";
}
std::string TAfxLineTool::SecondHint() const
{
  return "Now move to where the line is to end and release the mouse button.";
}
std::unique_ptr<TAfxDrawingObj> TAfxLineTool::NewShape(TPoint p)
{
  auto line = std::make_unique<TAfxLineObj>();
  // Both ends start at the click point, so a click without a drag leaves a line that IsDegenerate
  // recognises.
  line->CreateLine(p, p);
  return line;
}
bool TAfxLineTool::IsDegenerate(const TAfxDrawingObj& shape) const
{
  // Both axes must be flat. A horizontal line from (10, 20) to (60, 20) has equal top and bottom
  // but is kept.
  return shape.Bounds.left == shape.Bounds.right && shape.Bounds.top == shape.Bounds.bottom;
}
void TAfxLineTool::AdjustShape(TAfxDrawingObj& shape)
{
  // The bounds hold no more than two corners, so these flags record which diagonal the line
  // follows. Equal edges count as not flipped.
  shape.FlipX = shape.Bounds.right < shape.Bounds.left;
  shape.FlipY = shape.Bounds.bottom < shape.Bounds.top;
}

TAfxRectangleTool::TAfxRectangleTool() : TAfxShapeTool(RectangleToolId, RectangleToolButton) {}

std::string TAfxRectangleTool::FirstHint() const
{
  return "Click where the one corner of the rectangle should start. Hold down Ctrl to draw a "
         "square.";
}
std::string TAfxRectangleTool::SecondHint() const
{
  return "Now move the mouse to adjust its size and release the mouse button.";
}
std::unique_ptr<TAfxDrawingObj> TAfxRectangleTool::NewShape(TPoint p)
{
  auto r = std::make_unique<TAfxRectangleObj>();
  r->CreateRectangle(p, p);
  return r;
}

TAfxEllipseTool::TAfxEllipseTool() : TAfxShapeTool(EllipseToolId, EllipseToolButton) {}

std::string TAfxEllipseTool::FirstHint() const
{
  return "Click where the ellipse should start. Hold down Ctrl to draw a circle.";
}
std::string TAfxEllipseTool::SecondHint() const
{
  // Constrained is read at each call, so the wording follows its state at that moment.
  return Constrained ? "Now move to the opposite size of the circle and release the mouse button."
                     : "Now move to the opposite size of the ellipse and release the mouse button.";
}
std::unique_ptr<TAfxDrawingObj> TAfxEllipseTool::NewShape(TPoint p)
{
  auto e = std::make_unique<TAfxEllipseObj>();
  e->CreateEllipse(p, p);
  return e;
}

TAfxArcTool::TAfxArcTool() : TAfxShapeTool(ArcToolId, ArcToolButton) {}

std::string TAfxArcTool::FirstHint() const
{
  return "Click where the arc should start. Hold down Ctrl to draw a circular arc.";
}
std::string TAfxArcTool::SecondHint() const
{
  return "Move to adjust the size of the arc. Release the mouse button to finish.";
}
std::unique_ptr<TAfxDrawingObj> TAfxArcTool::NewShape(TPoint p)
{
  auto a = std::make_unique<TAfxArcObj>();
  a->CreateArc(p, p);
  return a;
}
void TAfxArcTool::AdjustShape(TAfxDrawingObj& shape)
{
  MirrorAsDragged(shape);
}

TAfxChordTool::TAfxChordTool() : TAfxShapeTool(ChordToolId, ChordToolButton) {}

std::string TAfxChordTool::FirstHint() const
{
  return "Click where the chord should start. Hold down Ctrl to draw a circular chord.";
}
std::string TAfxChordTool::SecondHint() const
{
  return "Move to adjust the size of the chord. Release the mouse button to finish.";
}
std::unique_ptr<TAfxDrawingObj> TAfxChordTool::NewShape(TPoint p)
{
  auto c = std::make_unique<TAfxChordObj>();
  c->CreateChord(p, p);
  return c;
}
void TAfxChordTool::AdjustShape(TAfxDrawingObj& shape)
{
  MirrorAsDragged(shape);
}

TAfxLineTool& LineTool()
{
  // Built at the first call and kept until the program ends; every caller shares this one object
  // and its state.
  static TAfxLineTool tool;
  return tool;
}
TAfxRectangleTool& RectangleTool()
{
  static TAfxRectangleTool tool;
  return tool;
}
TAfxEllipseTool& EllipseTool()
{
  static TAfxEllipseTool tool;
  return tool;
}
TAfxArcTool& ArcTool()
{
  static TAfxArcTool tool;
  return tool;
}
TAfxChordTool& ChordTool()
{
  static TAfxChordTool tool;
  return tool;
}

void SetLineToolMenuItem(void* item)
{
  // Going through the accessor makes the tool if it does not exist yet, so the setter can be
  // called at any time.
  LineTool().MenuItem = item;
}
void SetRectangleToolMenuItem(void* item)
{
  RectangleTool().MenuItem = item;
}
void SetEllipseToolMenuItem(void* item)
{
  EllipseTool().MenuItem = item;
}
void SetArcToolMenuItem(void* item)
{
  ArcTool().MenuItem = item;
}
void SetChordToolMenuItem(void* item)
{
  ChordTool().MenuItem = item;
}

} // namespace tsx
