// The text shape's record byte for byte and its damaged forms, bounds from points, the winding
// fill that keeps a letter's hole open, resizing and quarter turns.
#include "drawing/groups/group_classes.h"
#include "drawing/shapes/shape_test_support.h"
#include "drawing/shapes/text_shape_obj.h"
#include "platform/canvas_raster.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tsx {
namespace {

// Points are given in document coordinates. The bounds are worked out only after the last point,
// because the box given to CreateTextShape is empty and the points alone decide the size.
std::unique_ptr<TAfxPolyPolygonObj> Shape(std::initializer_list<std::vector<TPoint>> polygons)
{
  RegisterShapesForTest();
  RegisterGroupClasses();
  auto s = std::make_unique<TAfxPolyPolygonObj>();
  s->CreateTextShape({0, 0}, {0, 0});
  for (const auto& polygon : polygons) {
    s->AddPolygonSize(int(polygon.size()));
    for (TPoint p : polygon)
      s->AddPoint(p);
  }
  s->UpdateBoundsFromPoints();
  s->Layer = 14;
  s->PenWidth = 0;
  s->PenStyle = spsNone;
  s->BrushColour = 0x000000FF;
  s->BrushStyle = 0;
  return s;
}

// The points are stored relative to the top left of the bounds, so (110, 20) becomes (100, 0). The
// damaged forms below rely on these offsets: point count at 24, polygon count at 38, first polygon
// size at 40.
const Bytes TriangleRecord = {
    0x66, 0xF0,                                     // class 0xF066
    0x0A, 0x00, 0x14, 0x00, 0x6E, 0x00, 0x78, 0x00, // bounds 10, 20, 110, 120
    0x0E, 0x80,                                     // current form, layer 14
    0x00, 0x00, 0x00, 0x00,                         // pen colour
    0x00, 0x00,                                     // pen width 0
    0xFF, 0x00, 0x00, 0x00,                         // red fill
    0x05,                                           // no outline
    0x00,                                           // solid
    0x03, 0x00,                                     // three points
    0x00, 0x00, 0x00, 0x00,                         // (0, 0)
    0x64, 0x00, 0x00, 0x00,                         // (100, 0)
    0x00, 0x00, 0x64, 0x00,                         // (0, 100)
    0x01, 0x00,                                     // one polygon
    0x03, 0x00,                                     // of three points
};

TEST(TextShapeRecord, StoresPointsThenPolygonSizes)
{
  auto s = Shape({{{10, 20}, {110, 20}, {10, 120}}});
  EXPECT_EQ(s->Bounds, (TRect{10, 20, 110, 120}));
  EXPECT_EQ(StoredRecord(*s), TriangleRecord);
  auto back = LoadedRecord<TAfxPolyPolygonObj>(TriangleRecord);
  EXPECT_EQ(back->PointCount, 3);
  EXPECT_EQ(back->PolygonCount, 1);
  EXPECT_EQ(back->ReferenceSize(), (TPoint{100, 100}));
  // Storing the loaded shape gives the same bytes again, so loading neither moves nor rescales the
  // points.
  EXPECT_EQ(StoredRecord(*back), TriangleRecord);
}

TEST(TextShapeRecord, CountsThatTheArraysOrThePointsCannotHoldAreRefused)
{
  // Overwrites bytes at an offset and adds 2100 zeros. 501 points need 2004 bytes, which are then
  // really there, so the refusal has to come from the count and not from the end of the data.
  auto with = [](size_t at, std::initializer_list<uint8_t> bytes) {
    Bytes b = TriangleRecord;
    std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
    b.resize(b.size() + 2100, 0);
    return b;
  };
  const struct
  {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"501 points", with(24, {0xF5, 0x01})},
      {"a negative point count", with(24, {0xFF, 0xFF})},
      {"101 polygons", with(38, {0x65, 0x00})},
      {"polygons beyond the points", with(40, {0x04, 0x00})},
      {"a negative polygon", with(40, {0xFF, 0xFF})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream s(c.bytes);
    s.SetPosition(2);
    TAfxPolyPolygonObj back;
    // The exact exception type matters here, whereas the shortened records may fail with any
    // standard exception.
    EXPECT_THROW(back.Load(s), EAfxFileLoadFailed);
  }
  ExpectShortRecordsRefused<TAfxPolyPolygonObj>(TriangleRecord, 2);
}

TEST(TextShapePoints, LimitsAndFlatShapes)
{
  RegisterShapesForTest();
  TAfxPolyPolygonObj s;
  s.CreateTextShape({0, 0}, {0, 0});
  // Points past the limit are dropped without an error. Of x = 0 to 599 the first 500 stay, so the
  // right edge is 499. The polygon sizes stop at their own limit in the same way.
  for (int i = 0; i < 600; ++i)
    s.AddPoint({i, 0});
  for (int i = 0; i < 150; ++i)
    s.AddPolygonSize(1);
  EXPECT_EQ(s.PointCount, MaxTextShapePoints);
  EXPECT_EQ(s.PolygonCount, MaxTextShapePolygons);
  s.UpdateBoundsFromPoints();
  EXPECT_EQ(s.Bounds, (TRect{0, 0, 499, 10})) << "a flat shape is 10 units high";
  // The reference size keeps the true height 0, although the bounds were given 10 units.
  EXPECT_EQ(s.ReferenceSize(), (TPoint{499, 0}));
  s.SetBounds({0, 0, 998, 20}, nullptr);
  // Across, 998 / 499 doubles each x, so 499 becomes 998. Down, the reference height is 0 and
  // gives no ratio to scale by, so y stays 0.
  EXPECT_EQ(s.Points[499], (TPoint{998, 0})) << "along a flat frame points stay as they are";
  EXPECT_EQ(s.ReferenceSize(), (TPoint{998, 20}));
}

// Pixels of a 12 x 12 image: '#' red, '.' white.
std::vector<std::string> Pixels(const QImage& image)
{
  // The mask drops the alpha byte. QImage keeps red in the high colour byte, 0xFF0000, while the
  // shape's own colour value for red is 0x000000FF.
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x)
      row += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(TextShapeDrawing, TheWindingFillKeepsAHoleRunningTheOtherWayOpen)
{
  // The outer square runs clockwise on screen and the inner one the other way, so inside the hole
  // the windings add up to 1 - 1 = 0 and nothing is filled.
  auto s =
      Shape({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{30, 30}, {30, 70}, {70, 70}, {70, 30}}});
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TRasterCanvas canvas(image);
    // 100 units fall on 10 pixels starting at 1, so the hole from 30 to 70 covers pixels 4 to 7 in
    // both directions.
    s->Draw(canvas, nullptr, dmNormal, {1, 1, 11, 11}, 14);
    EXPECT_EQ(canvas.State().polyFillMode, pfWinding);
  }
  const std::vector<std::string> expected = {
      "............", ".##########.", ".##########.", ".##########.",
      ".###....###.", ".###....###.", ".###....###.", ".###....###.",
      ".##########.", ".##########.", ".##########.", "............",
  };
  EXPECT_EQ(Pixels(image), expected);
}

TEST(TextShapeTransforms, ResizingRewritesThePointsAndFourTurnsRestoreThem)
{
  auto s = Shape({{{0, 0}, {100, 0}, {0, 50}}});
  // Dragging the right handle from 100 to 200 doubles each x and leaves y alone. The points
  // themselves are rewritten and the reference size follows, so a later resize starts from the new
  // shape.
  s->DragHandle(hcRight, {200, 0}, nullptr);
  EXPECT_EQ(s->Points[1], (TPoint{200, 0}));
  EXPECT_EQ(s->ReferenceSize(), (TPoint{200, 50}));
  auto back = LoadedRecord<TAfxPolyPolygonObj>(StoredRecord(*s));
  EXPECT_EQ(back->Points[1], (TPoint{200, 0})) << "stored as drawn";
  // A quarter turn exchanges width and height, so a shape of 200 by 50 shows an error that a
  // square would hide. Four turns must return the points exactly, without rounding drift.
  for (int i = 0; i < 4; ++i)
    s->RotateLeft();
  EXPECT_EQ(s->Points[1], (TPoint{200, 0}));
  EXPECT_EQ(s->Points[2], (TPoint{0, 50}));
  EXPECT_EQ(s->ReferenceSize(), (TPoint{200, 50}));
  EXPECT_EQ(s->GetKindName(), "Text Shape");
  EXPECT_EQ(s->GetHandles(), BoxHandles());
}

} // namespace
} // namespace tsx
