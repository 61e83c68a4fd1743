// Pens and brushes of the drawing kinds: the view's layer colours by drawing layer and mode, the
// page colour for white on the two special layers, and widths that follow the zoom or printer.
#include "framework/document/drawing_state.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "platform/canvas_raster.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tsx {
namespace {

// The colours are all different from one another and from the layer colours, so the value left on
// the canvas tells which source it came from; Before on the canvas means the call changed nothing.
constexpr TColor White = 0x00FFFFFF, Red = 0x000000FF, Other = 0x00000123;
constexpr TColor Before = 0x00777777, Page = 0x00ABCDEF;
constexpr TColor Layer(int i)
{
  // Each layer gets its own colour, so a neighbour's colour is recognisable: Layer(4) is
  // 0x00100004 and Layer(5) is 0x00100005.
  return 0x00100000 + i;
}

struct TPensTest : testing::Test
{
  QImage image{4, 4, QImage::Format_RGB32};
  TRasterCanvas canvas{image};
  TAfxDocumentView view;
  TAfxDocumentObj obj;
  TPensTest()
  {
    view.PageColour = Page;
    for (int i = 0; i < LayerCount; ++i)
      view.LayerColours[size_t(i)] = Layer(i);
  }
  ~TPensTest() override
  {
    auto& ds = DrawingState();
    // The drawing state is shared by the whole program, so what a test set in it is put back here
    // or it would change the results of the tests that follow.
    ds.DrawingLayer = 0;
    ds.LayerKeepsObjectColours.fill(false);
    ds.Printing = false;
    ds.ResolutionRatioX = ds.PrintScale = TRatio{};
  }
  // Puts known values on the canvas before each case, so that a mode which must leave the pen or
  // brush alone can be told from one that sets it.
  void Reset()
  {
    canvas.SetPenColor(Before);
    canvas.SetPenWidth(7);
    canvas.SetPenStyle(psDash);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(Before);
  }
};

struct TColourCase
{
  int layer;
  TColor colour;
  uint8_t mode;
  bool keeps;
  TColor expected;
  TBrushStyle style = bsSolid;
};

TEST_F(TPensTest, PenColourByLayerAndMode)
{
  // Drawing layer 5 takes the colour of layer 4 for anything but white, while 15 takes its own.
  // White becomes the page colour on these two layers but is an ordinary colour on layer 3. Modes
  // 1 and 3 leave the pen alone, and a layer that keeps object colours overrides both rules, even
  // for white on layer 5.
  const TColourCase cases[] = {
      {5, White, 0, false, Page},     {5, Other, 0, false, Layer(4)},
      {15, White, 2, false, Page},    {15, Other, 0, false, Layer(15)},
      {3, White, 0, false, Layer(3)}, {3, Other, 2, false, Layer(3)},
      {3, Other, 1, false, Before},   {3, Other, 3, false, Before},
      {3, Other, 0, true, Other},     {5, White, 0, true, White},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << " mode " << int(c.mode));
    Reset();
    DrawingState().DrawingLayer = c.layer;
    DrawingState().LayerKeepsObjectColours[size_t(c.layer)] = c.keeps;
    obj.SetPenColor(c.colour, canvas, &view, c.mode);
    EXPECT_EQ(canvas.Pen().color, c.expected);
    DrawingState().LayerKeepsObjectColours.fill(false);
  }
}

TEST_F(TPensTest, BrushColourByLayerAndMode)
{
  // Brushes differ from pens on layer 15: red gives Layer(15) and another colour Layer(14). Mode 1
  // sets the colour here, modes 2 and 3 clear the brush as clNone does, and mode 4 leaves it solid
  // in its old colour.
  const TColourCase cases[] = {
      {5, White, 0, false, Page},
      {5, Other, 1, false, Layer(4)},
      {15, White, 0, false, Page},
      {15, Red, 0, false, Layer(15)},
      {15, Other, 0, false, Layer(14)},
      {7, Other, 0, false, Layer(7)},
      {7, Other, 0, true, Other},
      {7, clNone, 0, false, Before, bsClear},
      {7, Other, 2, false, Before, bsClear},
      {7, Other, 3, false, Before, bsClear},
      {7, Other, 4, false, Before},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << " mode " << int(c.mode));
    Reset();
    DrawingState().DrawingLayer = c.layer;
    DrawingState().LayerKeepsObjectColours[size_t(c.layer)] = c.keeps;
    obj.SetBrushColor(c.colour, canvas, &view, c.mode);
    EXPECT_EQ(canvas.Brush().style, c.style);
    // The colour of a clear brush is not compared, so Before in those rows is just a filler.
    if (c.style == bsSolid) EXPECT_EQ(canvas.Brush().color, c.expected);
    DrawingState().LayerKeepsObjectColours.fill(false);
  }
  // A colour given to a clear brush makes it solid again.
  canvas.SetBrushStyle(bsClear);
  DrawingState().DrawingLayer = 7;
  obj.SetBrushColor(Other, canvas, &view, 0);
  EXPECT_EQ(canvas.Brush().style, bsSolid);
}

TEST_F(TPensTest, WidthFollowsTheZoomOrThePrinter)
{
  // In mode 0 the width is multiplied by the zoom in percent and the fraction dropped: 3 at 150 is
  // 4.5 and gives 4, and 1 at 50 gives 0. Modes 1 and 2 keep the 7 from Reset.
  struct TCase
  {
    int width, zoom;
    uint8_t mode;
    int expected;
  } cases[] = {
      {3, 150, 0, 4}, {10, 33, 0, 3}, {1, 50, 0, 0}, {3, 150, 1, 7}, {3, 150, 2, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " at " << c.zoom << " mode " << int(c.mode));
    Reset();
    view.Zoom = int16_t(c.zoom);
    obj.SetPenWidth(c.width, canvas, &view, c.mode);
    EXPECT_EQ(canvas.Pen().width, c.expected);
  }
  // Printing at 300 dots per 96 pixels and half scale: 2 -> 62.5 -> 63 -> 31.5 -> 32.
  auto& ds = DrawingState();
  ds.Printing = true;
  ds.ResolutionRatioX = {300, 96};
  ds.PrintScale = {1, 2};
  // The view still has the zoom of 150 from the last row, and it plays no part in the printed
  // width.
  obj.SetPenWidth(2, canvas, &view, 0);
  EXPECT_EQ(canvas.Pen().width, 32);
}

TEST_F(TPensTest, StylesOnlyInTheirModes)
{
  // Pen and brush styles obey different modes: mode 1 leaves the pen dashed but does set the brush
  // style, which mode 2 leaves solid.
  Reset();
  obj.SetPenStyle(psDot, canvas, &view, 1);
  EXPECT_EQ(canvas.Pen().style, psDash);
  obj.SetPenStyle(psDot, canvas, &view, 0);
  EXPECT_EQ(canvas.Pen().style, psDot);
  obj.SetBrushStyle(bsCross, canvas, &view, 2);
  EXPECT_EQ(canvas.Brush().style, bsSolid);
  obj.SetBrushStyle(bsCross, canvas, &view, 1);
  EXPECT_EQ(canvas.Brush().style, bsCross);
}

} // namespace
} // namespace tsx
