/*
 * Gives a new shape its pen and brush from the module defaults, carries them through streams and
 * hands them to the canvas. File and copy records share one style layout, written by WriteStyle
 * after the base object's record and read back by ReadStyle.
 */
#include "drawing/shapes/drawing_obj.h"

#include "drawing/shapes/shape_defaults.h"
#include "framework/app/afx_hook.h"
#include "framework/stream/stream_primitives.h"

namespace tsx {

void TAfxDrawingObj::CreateShape(TPoint p1, TPoint p2)
{
  CreateRect({p1.x, p1.y, p2.x, p2.y});
  const TShapeDefaults& d = ShapeDefaults();
  PenColour = d.PenColour;
  PenWidth = d.PenWidth;
  BrushColour = d.BrushColour;
  BrushStyle = d.BrushStyle;
  PenStyle = d.PenStyle;
  Layer = ApplicationHook().GetDrawingLayer();
  StyleOption = 0;
}

void TAfxDrawingObj::WriteStyle(TStream& s) const
{
  // Written only when set, so the record of a shape without an option starts with the pen colour.
  if (StyleOption != 0) {
    WriteStreamLong(s, int32_t(StyleOptionMarker));
    WriteStreamByte(s, StyleOption);
  }
  WriteStreamColour(s, PenColour);
  WriteStreamWord(s, uint16_t(PenWidth));
  WriteStreamColour(s, BrushColour);
  WriteStreamByte(s, PenStyle);
  WriteStreamByte(s, BrushStyle);
}

void TAfxDrawingObj::ReadStyle(TStream& s)
{
  // Clears an option left from before, since an unmarked record brings none.
  StyleOption = 0;
  // These four bytes are either the marker or already the pen colour, so they are read as a plain
  // long and, without a marker, kept as the colour.
  int32_t first = ReadStreamLong(s);
  if (uint32_t(first) == StyleOptionMarker) {
    StyleOption = ReadStreamByte(s);
    first = ReadStreamLong(s);
  }
  PenColour = TColor(first);
  // The width travels as an unsigned word and the cast restores its sign: -1 is stored as 65535
  // and comes back as -1.
  PenWidth = int16_t(ReadStreamWord(s));
  BrushColour = ReadStreamColour(s);
  PenStyle = ReadStreamByte(s);
  BrushStyle = ReadStreamByte(s);
}

void TAfxDrawingObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  ReadStyle(s);
}

void TAfxDrawingObj::Store(TStream& s)
{
  TAfxDocumentObj::Store(s);
  WriteStyle(s);
}

void TAfxDrawingObj::StoreCopy(TStream& s)
{
  TAfxDocumentObj::StoreCopy(s);
  WriteStyle(s);
}

void TAfxDrawingObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  ReadStyle(s);
}

void TAfxDrawingObj::SetShapePen(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode)
{
  SetPenColor(PenColour, canvas, view, mode);
  SetPenWidth(PenWidth, canvas, view, mode);
  SetPenStyle(PenStyle, canvas, view, mode);
}

void TAfxDrawingObj::SetShapeBrush(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode)
{
  SetBrushStyle(BrushStyle, canvas, view, mode);
  SetBrushColor(BrushColour, canvas, view, mode);
}

namespace {
// The field changes before Invalidate, so that a repaint it leads to finds the new value.
template <class F> void ChangeShape(TAfxDrawingObj& shape, F&& change)
{
  change();
  shape.Invalidate();
}
} // namespace

void SetShapePenColour(TAfxDrawingObj& shape, TColor colour)
{
  ChangeShape(shape, [&] { shape.PenColour = colour; });
}
void SetShapePenWidth(TAfxDrawingObj& shape, int16_t width)
{
  ChangeShape(shape, [&] { shape.PenWidth = width; });
}
void SetShapePenStyle(TAfxDrawingObj& shape, uint8_t style)
{
  ChangeShape(shape, [&] { shape.PenStyle = style; });
}
void SetShapeBrushColour(TAfxDrawingObj& shape, TColor colour)
{
  ChangeShape(shape, [&] { shape.BrushColour = colour; });
}
void SetShapeBrushStyle(TAfxDrawingObj& shape, uint8_t style)
{
  ChangeShape(shape, [&] { shape.BrushStyle = style; });
}

} // namespace tsx
