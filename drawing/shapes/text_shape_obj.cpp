/*
 * Keeps a shape of several polygons as one run of points plus a list of how many points belong to
 * each polygon. The shape is built by adding absolute points and polygon sizes, after which
 * UpdateBoundsFromPoints makes the points relative to the bounds. From then on the points are
 * measured in a reference frame, which drawing maps to the target rectangle and which resizing,
 * turning and storing keep in step with the bounds. The reference size is not part of the record,
 * so the points must fit the bounds before they are written.
 */
#include "drawing/shapes/text_shape_obj.h"

#include "drawing/shapes/relative_frame.h"
#include "framework/document/document.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"

#include <algorithm>
#include <vector>

namespace tsx {

namespace {
constexpr int FlatShapeExtent = 10;

TPoint SizeOf(const TRect& r)
{
  return {r.right - r.left, r.bottom - r.top};
}
} // namespace

void TAfxPolyPolygonObj::CreateTextShape(TPoint p1, TPoint p2)
{
  CreateShape(p1, p2);
  // Only the counts are reset. The arrays keep their old contents, so loops must go by the counts.
  PointCount = 0;
  PolygonCount = 0;
  ReferenceWidth = ReferenceHeight = 1;
}

void TAfxPolyPolygonObj::AddPoint(TPoint p)
{
  if (PointCount < MaxTextShapePoints) Points[size_t(PointCount++)] = ClampPoint(p);
}

// The count is not compared with the points held; Draw does that check.
void TAfxPolyPolygonObj::AddPolygonSize(int count)
{
  if (PolygonCount < MaxTextShapePolygons) PolygonSizes[size_t(PolygonCount++)] = int16_t(count);
}

// Expects absolute points and leaves relative ones. A second call on the same points would take
// them as absolute and move the shape to the origin. Without points the bounds stay as they are.
void TAfxPolyPolygonObj::UpdateBoundsFromPoints()
{
  if (PointCount <= 0) return;
  TRect box{Points[0], Points[0]};
  for (int i = 1; i < PointCount; ++i) {
    const TPoint& p = Points[size_t(i)];
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  // Points beyond the largest frame from the top-left corner are pulled in to its edge.
  box = LimitFrame(box, box);
  for (int i = 0; i < PointCount; ++i) {
    TPoint& p = Points[size_t(i)];
    p = {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
  }
  // Taken before a flat box is widened: points that all have x 100 give a reference width of 0 but
  // bounds from 100 to 110.
  ReferenceWidth = int16_t(box.Width());
  ReferenceHeight = int16_t(box.Height());
  if (box.right == box.left) box.right += FlatShapeExtent;
  if (box.bottom == box.top) box.bottom += FlatShapeExtent;
  for (int i = 0; i < PointCount; ++i) {
    TPoint& p = Points[size_t(i)];
    p = {p.x - box.left, p.y - box.top};
  }
  box = ClampRect(box);
  if (Document && Page && !GroupMember) {
    // Invalidated before and after the change, so that both the old and the new place are
    // repainted.
    Invalidate();
    Bounds = box;
    Document->SetModified();
    Invalidate();
  } else {
    Bounds = box;
  }
}

// Rewrites the points when the bounds have another size than the frame. Going from 100 by 50 to
// 200 by 50 doubles each x and keeps y. A mere move leaves the size equal and the points
// untouched, so no rounding creeps in.
void TAfxPolyPolygonObj::FitPointsToBounds()
{
  const TPoint size = SizeOf(Bounds);
  if (size == ReferenceSize()) return;
  ScaleToFrame(std::span<TPoint>(Points.data(), size_t(PointCount)), ReferenceSize(), size);
  ReferenceWidth = int16_t(size.x);
  ReferenceHeight = int16_t(size.y);
}

void TAfxPolyPolygonObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  TAfxDrawingObj::SetBounds(LimitFrame(r, Bounds), view);
  // Must follow the base call, because it measures the bounds that call has set.
  FitPointsToBounds();
}

// --- Records ---

void TAfxPolyPolygonObj::ReadShape(TStream& s)
{
  // Read as signed, so a word above 32767 turns negative and is refused with the other bad counts.
  const int points = int16_t(ReadStreamWord(s));
  if (points < 0 || points > MaxTextShapePoints) throw EAfxFileLoadFailed();
  for (int i = 0; i < points; ++i)
    Points[size_t(i)] = ReadStreamPoint(s);
  const int polygons = int16_t(ReadStreamWord(s));
  if (polygons < 0 || polygons > MaxTextShapePolygons) throw EAfxFileLoadFailed();
  int sum = 0;
  for (int i = 0; i < polygons; ++i) {
    // With 10 points, sizes 4 and 6 pass, while 4 and 7 add up to 11 and are refused. A sum below
    // the number of points is accepted.
    const int size = int16_t(ReadStreamWord(s));
    // Polygons that reach past the points would be drawn from what is not there.
    if (size < 0 || (sum += size) > points) throw EAfxFileLoadFailed();
    PolygonSizes[size_t(i)] = int16_t(size);
  }
  // The points of a wider frame cannot have been held: they were written wrapped.
  if (!FitsFrame(Bounds)) throw EAfxFileLoadFailed();
  // The counts are set only after every check has passed.
  PointCount = int16_t(points);
  PolygonCount = int16_t(polygons);
  ReferenceWidth = int16_t(Bounds.Width());
  ReferenceHeight = int16_t(Bounds.Height());
}

void TAfxPolyPolygonObj::WriteShape(TStream& s)
{
  WriteStreamWord(s, uint16_t(PointCount));
  for (int i = 0; i < PointCount; ++i)
    WriteStreamPoint(s, Points[size_t(i)]);
  WriteStreamWord(s, uint16_t(PolygonCount));
  for (int i = 0; i < PolygonCount; ++i)
    WriteStreamWord(s, uint16_t(PolygonSizes[size_t(i)]));
}

void TAfxPolyPolygonObj::Load(TStream& s)
{
  // The base part comes first because ReadShape checks the bounds and takes the reference size
  // from them.
  TAfxDrawingObj::Load(s);
  ReadShape(s);
}

void TAfxPolyPolygonObj::Store(TStream& s)
{
  // The reader assumes a frame as large as the bounds, so the points are brought to that size
  // before anything is written.
  FitPointsToBounds();
  TAfxDrawingObj::Store(s);
  WriteShape(s);
}

void TAfxPolyPolygonObj::StoreCopy(TStream& s)
{
  FitPointsToBounds();
  TAfxDrawingObj::StoreCopy(s);
  WriteShape(s);
}

void TAfxPolyPolygonObj::LoadCopy(TStream& s)
{
  TAfxDrawingObj::LoadCopy(s);
  ReadShape(s);
}

// --- Drawing and transforms ---

void TAfxPolyPolygonObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                              int)
{
  std::vector<TPoint> screen;
  screen.reserve(size_t(PointCount));
  for (int i = 0; i < PointCount; ++i)
    screen.push_back(PlaceInFrame(Points[size_t(i)], r, ReferenceSize()));
  // Only whole polygons within the points are drawn.
  std::vector<int> sizes;
  int used = 0;
  for (int i = 0; i < PolygonCount; ++i) {
    const int n = PolygonSizes[size_t(i)];
    // The first bad size ends the list, since later polygons could no longer be matched to their
    // points. With 10 points and sizes 4, 5 and 3, the first two are drawn from 9 points.
    if (n <= 0 || used + n > PointCount) break;
    sizes.push_back(n);
    used += n;
  }
  if (sizes.empty()) return;
  SetShapePen(canvas, view, mode);
  SetShapeBrush(canvas, view, mode);
  if (mode == dmNormal) canvas.SetPolyFillMode(pfWinding);
  canvas.PolyPolygon(std::span<const TPoint>(screen.data(), size_t(used)), sizes);
}

TPoint TAfxPolyPolygonObj::GetHandleDirection(THandleCode code)
{
  const TPoint d = TAfxDrawingObj::GetHandleDirection(code);
  // The base direction reversed and made eight times as long: (1, 0) becomes (-8, 0).
  return {d.x * -8, d.y * -8};
}

// Runs before the base class turns the bounds, so Bounds still has the old size here. A quarter
// turn of a 100 by 40 shape leaves a frame of 40 by 100; a half turn keeps the frame.
void TAfxPolyPolygonObj::TurnPoints(TFrameTurn turn)
{
  TurnInFrame(std::span<TPoint>(Points.data(), size_t(PointCount)), ReferenceSize(), turn);
  if (turn == TFrameTurn::Half) return;
  const TPoint size = SizeOf(Bounds);
  ReferenceWidth = int16_t(size.y);
  ReferenceHeight = int16_t(size.x);
}

void TAfxPolyPolygonObj::RotateLeft()
{
  TurnPoints(TFrameTurn::Left);
  TAfxDrawingObj::RotateLeft();
}

void TAfxPolyPolygonObj::RotateRight()
{
  TurnPoints(TFrameTurn::Right);
  TAfxDrawingObj::RotateRight();
}

void TAfxPolyPolygonObj::Rotate180()
{
  TurnPoints(TFrameTurn::Half);
  TAfxDrawingObj::Rotate180();
}

void TAfxPolyPolygonObj::Flip(bool flipX, bool flipY)
{
  // Mirroring leaves the frame's size alone, so the reference size needs no change.
  MirrorInFrame(std::span<TPoint>(Points.data(), size_t(PointCount)), ReferenceSize(), flipX,
                flipY);
  TAfxDrawingObj::Flip(flipX, flipY);
}

} // namespace tsx
