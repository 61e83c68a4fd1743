// Texts measured, drawn at several zooms and quarter turns, filled and printed: the bounds come
// from the same font files that draw, so what is drawn stays inside them.
#include "drawing/text/text_test_support.h"
#include "framework/document/drawing_state.h"
#include "framework/document/page_images.h"
#include "framework/print/print_info.h"
#include "framework/view/document_view.h"
#include "platform/canvas_raster.h"
#include "platform/canvas_recording.h"

#include <QFont>
#include <QFontMetrics>

namespace tsx {
namespace {

// Takes one text object through measuring, drawing and printing, with a raster canvas where pixels
// count and a recording canvas where the calls and their state count. The fixture holds the view
// and the text; MakeText has to run first, because ScreenRect and Draw work from the bounds and
// the line cache it prepares. Bounds are in document units, ten to a pixel at zoom 100. Expected
// sizes come from Qt's own metrics for the same font, so they follow the font that is installed.
constexpr int TextLayer = 5;
constexpr TColor Black = 0, White = 0xFFFFFF, Green = 0x0000FF00;

class TextDrawingTest : public testing::Test
{
protected:
  // With the layer not keeping object colours, text is drawn in the view's colour for the layer,
  // here black. The flags are shared drawing state, so the destructor clears them again for the
  // next test.
  TextDrawingTest()
  {
    RegisterTextsForTest();
    view_ = TAfxDocumentView::CreatePrintView();
    view_->LayerColours[TextLayer] = Black;
    DrawingState().LayerKeepsObjectColours.fill(false);
  }
  ~TextDrawingTest() override { DrawingState().LayerKeepsObjectColours.fill(false); }

  // A measured text of the built-in default style at (1000, 1000).
  void MakeText(const std::string& text, int quarterTurns = 0)
  {
    // The box of one unit is a starting point that UpdateBounds grows to the measured size. The
    // turns are set before it, since they decide which way the box grows and whether its sides
    // swap.
    text_.CreateText({1000, 1000, 1001, 1001}, text);
    text_.QuarterTurns = uint8_t(quarterTurns);
    text_.UpdateBounds();
    text_.UpdateLineCache();
  }
  // The text's rectangle at the zoom, placed at (4, 4) of the image.
  TRect ScreenRect(int zoom) const
  {
    const TRect& b = text_.Bounds;
    // Dividing by 1000 covers both the percent of the zoom and the ten units per pixel. A width of
    // 400 units at zoom 200 gives 400 * 200 / 1000 = 80 pixels; fractions are dropped.
    return {4, 4, 4 + b.Width() * zoom / 1000, 4 + b.Height() * zoom / 1000};
  }
  // The box of every pixel that is not white.
  static QRect InkBox(const QImage& image)
  {
    // Starts as a null rectangle, which uniting with a pixel replaces. An image without ink
    // therefore gives an empty box, and callers assert on that before they compare edges.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
  }
  QImage DrawnAt(int zoom, TRect* screen = nullptr)
  {
    view_->Zoom = int16_t(zoom);
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    TRasterCanvas canvas(image);
    const TRect r = ScreenRect(zoom);
    if (screen) *screen = r;
    text_.Draw(canvas, view_.get(), dmNormal, r, TextLayer);
    return image;
  }

  std::unique_ptr<TAfxDocumentView> view_;
  TAfxTextObj text_;
};

TEST_F(TextDrawingTest, BoundsAreTenTimesThePixelExtentOfTheTextAndASpace)
{
  // Arial 10 is Liberation Sans with an em of 13 pixels at 96 pixels per inch.
  QFont liberation("Liberation Sans");
  // 10 points at 96 pixels per inch are 10 * 96 / 72 = 13.3, taken as 13 pixels.
  liberation.setPixelSize(13);
  const QFontMetrics m(liberation);
  const int w = 10 * m.horizontalAdvance("Hello "), h = 10 * (m.ascent() + m.descent());
  // The text starts in the box from 1000 to 1001. Turns 0 and 1 keep its top left corner and grow
  // right and down; turns 2 and 3 keep the bottom right corner at 1001 and grow left and up. Odd
  // turns swap width and height.
  const struct
  {
    int turns;
    TRect bounds;
  } cases[] = {
      {0, {1000, 1000, 1000 + w, 1000 + h}},
      {1, {1000, 1000, 1000 + h, 1000 + w}},
      {2, {1001 - w, 1001 - h, 1001, 1001}},
      {3, {1001 - h, 1001 - w, 1001, 1001}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turns);
    MakeText("Hello", c.turns);
    EXPECT_EQ(text_.Bounds, c.bounds);
  }
}

TEST_F(TextDrawingTest, TheScreenSizeFollowsTheZoomWithoutWrapping)
{
  MakeText("Hello");
  // The size is scaled by zoom / 100. 99 * 400 is 39600, more than a signed 16-bit number holds,
  // so the product needs a wider type. 3996 is what a size of 999 gives at zoom 400, and a
  // negative size comes out as 1.
  const struct
  {
    int16_t size;
    int zoom;
    int expected;
  } cases[] = {
      {10, 100, 10},      {10, 150, 15},  {10, 133, 12}, // 13, less one for the remainder
      {99, 400, 396},     {82, 400, 328},                // past 16 bits in the original arithmetic
      {32767, 400, 3996}, // a size from a file is drawn at the largest drawn size
      {-5, 100, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(c.zoom));
    text_.FontSize = c.size;
    EXPECT_EQ(text_.ScreenFontSize(c.zoom), c.expected);
  }
}

TEST_F(TextDrawingTest, WhatIsDrawnFillsTheBoundsAtEveryZoom)
{
  MakeText("Hello");
  QFont liberation("Liberation Sans");
  for (int zoom : {100, 200, 400}) {
    SCOPED_TRACE(zoom);
    TRect r;
    const QImage image = DrawnAt(zoom, &r);
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(r.left, r.top, r.Width(), r.Height()).contains(ink))
        << "drawn inside the text's rectangle";
    // The ink reaches from the left edge to within a space (and a pixel or two of side bearing)
    // of the right edge.
    liberation.setPixelSize(13 * zoom / 100);
    const int space = QFontMetrics(liberation).horizontalAdvance(' ');
    // The tolerance grows with the zoom because side bearings do: 2 pixels at zoom 100 and 5 at
    // zoom 400.
    EXPECT_LE(ink.left() - r.left, 1 + zoom / 100);
    EXPECT_GE(ink.right() + 1, r.right - space - 2 * zoom / 100);
    // The word has no descenders and its capital does not reach the full ascent, so the ink is
    // well short of the line height.
    EXPECT_GE(ink.height(), r.Height() / 2);
  }
}

TEST_F(TextDrawingTest, QuarterTurnsDrawInsideTheTurnedBounds)
{
  for (int turns : {1, 2, 3}) {
    SCOPED_TRACE(turns);
    MakeText("Hello", turns);
    TRect r;
    const QImage image = DrawnAt(200, &r);
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(r.left, r.top, r.Width(), r.Height()).contains(ink));
    // A half turn leaves the word lying horizontally, so its ink stays wider than it is high; one
    // and three turns stand it upright.
    if (turns == 2)
      EXPECT_GT(ink.width(), ink.height());
    else
      EXPECT_GT(ink.height(), ink.width()) << "reads along the vertical";
  }
}

TEST_F(TextDrawingTest, ATextWiderThanItsRectangleShrinksToFitNeverBelowTwo)
{
  MakeText("Hello");
  view_->Zoom = 100;
  QImage image(600, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  TRasterCanvas canvas(image);
  // At zoom 100 the full size in pixels is the bounds divided by 10. Dividing the width by 20
  // halves it while the height stays whole, so the width alone forces the smaller size.
  const TRect narrow{4, 4, 4 + text_.Bounds.Width() / 20, 4 + text_.Bounds.Height() / 10};
  text_.Draw(canvas, view_.get(), dmNormal, narrow, TextLayer);
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right() + 1, narrow.right) << "a smaller size fits the half-width rectangle";

  TRecordingCanvas recorder;
  text_.Text = std::string(200, 'W');
  // Text was assigned directly, so the cached lines still hold the old word until this call.
  text_.UpdateLineCache();
  text_.Draw(recorder, view_.get(), dmNormal, {0, 0, 30, 20}, TextLayer);
  // Stays 0 if no TextOut is recorded, which fails the check below. The expected 3 is 2 * 96 / 72
  // = 2.67 rounded, negative because the height is given as an em size.
  int height = 0;
  for (const auto& call : recorder.Calls())
    if (call.name == "TextOut") height = call.state.font.height;
  EXPECT_EQ(height, -3) << "size 2 at 96 pixels per inch";
}

TEST_F(TextDrawingTest, OtherModesAndTinyRectanglesDrawTheOutlineOnly)
{
  MakeText("Hello");
  // One side of a single pixel is enough to fall back to the outline, even in normal mode.
  const struct
  {
    const char* name;
    uint8_t mode;
    TRect r;
  } cases[] = {
      {"quick", dmQuick, {0, 0, 50, 20}},
      {"drag outline", dmDragOutline, {0, 0, 50, 20}},
      {"one pixel wide", dmNormal, {0, 0, 1, 20}},
      {"one pixel high", dmNormal, {0, 0, 50, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRecordingCanvas recorder;
    text_.Draw(recorder, view_.get(), c.mode, c.r, TextLayer);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].name, "Rectangle");
  }
}

TEST_F(TextDrawingTest, TheBackgroundIsFilledOnlyOnLayersThatKeepObjectColours)
{
  MakeText("Hello");
  text_.FillColour = Green;
  text_.FillStyle = 0;
  text_.TextColour = 0x000000FF;
  view_->LayerColours[TextLayer] = 0x00FF0000;
  for (bool keeps : {false, true}) {
    SCOPED_TRACE(keeps);
    DrawingState().LayerKeepsObjectColours[TextLayer] = keeps;
    const QImage image = DrawnAt(100);
    int green = 0, red = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // Masks off the alpha byte. QRgb has red in the high colour byte while TColor has it in
        // the low one, so the text's 0x000000FF is found here as 0xFF0000. Blended edge pixels
        // match none of the three colours and are not counted.
        const QRgb p = image.pixel(x, y) & 0xFFFFFF;
        green += p == 0x00FF00;
        red += p == 0xFF0000;
        blue += p == 0x0000FF;
      }
    EXPECT_EQ(green > 0, keeps);
    EXPECT_EQ(red > 0, keeps) << "the text's own colour only where the layer keeps colours";
    EXPECT_EQ(blue > 0, !keeps) << "else the view's colour for the layer";
  }
}

TEST_F(TextDrawingTest, NothingIsDrawnIntoPageImages)
{
  MakeText("Hello");
  PageImageState().DrawingPageImage = true;
  TRecordingCanvas recorder;
  text_.Draw(recorder, view_.get(), dmNormal, {0, 0, 50, 20}, TextLayer);
  // Reset before the expectation, since the flag is shared and would stop later tests from
  // drawing.
  PageImageState().DrawingPageImage = false;
  EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(TextDrawingTest, PrintingScalesTheSizeAndAlwaysFills)
{
  MakeText("Hello");
  text_.FillColour = Green;
  // Doubles the 10 point text to 20, which at 300 pixels per inch is 20 * 300 / 72 = 83.3, so 83.
  // The layer does not keep object colours here, yet the green fill is still expected.
  DrawingState().PrintScale = {2, 1};
  TAfxPrintInfo job;
  job.DeviceResolution = {300, 300};
  TRecordingCanvas recorder;
  // Reversed corners are normalised; no shrinking even though the text is far too wide.
  text_.Print(recorder, view_.get(), dmNormal, {40, 30, 0, 0}, &job, TextLayer);
  // Put back before the assertion on the call count, which leaves the test at once when it fails.
  DrawingState().PrintScale = {1, 1};
  ASSERT_EQ(recorder.Calls().size(), 2u);
  EXPECT_EQ(recorder.Calls()[0].ToString(), "Rectangle(0,0,40,30)");
  EXPECT_EQ(recorder.Calls()[0].state.brush.color, Green);
  EXPECT_EQ(recorder.Calls()[1].name, "TextOut");
  EXPECT_EQ(recorder.Calls()[1].state.font.height, -83) << "20 points at 300 pixels per inch";
  EXPECT_EQ(recorder.Calls()[1].state.clipped, false);
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

TEST_F(TextDrawingTest, TurningATextSwapsItsBoxAndItStillMeasuresTheSame)
{
  MakeText("Hello");
  const TRect before = text_.Bounds;
  text_.RotateRight();
  EXPECT_EQ(text_.QuarterTurns % 2, 1);
  EXPECT_EQ(text_.Bounds.Width(), before.Height());
  EXPECT_EQ(text_.Bounds.Height(), before.Width());
  const TRect turned = text_.Bounds;
  // Measures again from the text and its new turn. If RotateRight had swapped the box without
  // changing QuarterTurns to match, this would bring back the old width and height.
  text_.UpdateBounds();
  EXPECT_EQ(text_.Bounds.Width(), turned.Width()) << "measuring again keeps the turned box";
  EXPECT_EQ(text_.Bounds.Height(), turned.Height());
}

} // namespace
} // namespace tsx
