/*
 * Checks the pictures made of a page: the page image, the thumbnail and the metafile. The objects
 * drawn here fill their rectangle and append how they were called to one shared list, so a test
 * can check the zoom, rectangle, layer and mode the drawing code chose as well as the resulting
 * pixels or records. That list, the page image state and the active view outlive a test, so the
 * fixtures clear them. The metafile tests also check that the view's zoom and the state flags come
 * back after drawing, even after a failure.
 */
#include "framework/document/page_images.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/shell_look.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/canvas_raster.h"
#include "platform/metafile_reader.h"
#include "platform/metafile_records.h"
#include "platform/muldiv.h"
#include "tests/framework/document/test_objects.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// One call of Draw. The two flags are copied during the call because they are down again by the
// time a test can look.
struct TSeenDraw
{
  int mode;
  int zoom;
  TRect rect;
  int layer;
  bool drawingPageImage;
  bool makingMetafile;
};
// All paint objects write to this one list in the order they are drawn, so its order shows the
// drawing order across layers. TPictureFixture empties it; a test that draws twice and counts
// calls has to clear it in between.
std::vector<TSeenDraw>& SeenDraws()
{
  static std::vector<TSeenDraw> seen;
  return seen;
}

// Fills its rectangle in its own colour, and notes how it was asked to draw.
class TPaintObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TPaintObj, TAfxDocumentObj)
public:
  TColor Colour = RGB(255, 0, 0);
  int LineWidth = 1;
  bool Fails = false;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override
  {
    const TPageImageState& s = PageImageState();
    SeenDraws().push_back({mode, view->Zoom, r, layer, s.DrawingPageImage, s.MakingMetafile});
    // The call is noted before the failure, so a drawing that throws still leaves its entry.
    if (Fails) throw ETsxError("cannot draw");
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(Colour);
    canvas.FillRect(r);
  }
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    // Both ways of drawing end in the same list and the same fill, so the tests do not depend on
    // which one the picture code calls.
    Draw(canvas, view, mode, r, layer);
  }
  int GetLineWidth(TAfxDocumentView*) override { return LineWidth; }
};

// Adds no behaviour: a class of its own is enough, since text is recognised by comparing with
// PageImageState().TextClass.
class TTextLikeObj : public TPaintObj
{
  TSX_PERSISTENT(TTextLikeObj, TPaintObj)
};

// Sets up picture views as the application's display style would, and notes the status line.
class TPictureHook : public TAfxHook
{
public:
  std::vector<std::string> status;
  void ShowStatusText(const std::string& text) override { status.push_back(text); }
  void GetDisplayStyleSettings(TAfxDocumentView* view, int16_t) override
  {
    // Shows layer 8 alone. An object on layer 11 therefore appears only if the layers came from
    // somewhere else, such as the active view.
    view->LayerVisible.fill(false);
    view->LayerVisible[8] = true;
    view->PageColour = RGB(0, 0, 128);
  }
};

struct TPictureFixture : TDocFixture
{
  TPictureFixture() { SeenDraws().clear(); }
  // TextClass is shared state; left set, it would make later tests measure these objects as text.
  ~TPictureFixture() { PageImageState().TextClass = nullptr; }
  TPaintObj* Paint(TRect r, int layer, TColor colour)
  {
    TPaintObj* o = Add<TPaintObj>(r, layer);
    o->Colour = colour;
    return o;
  }
};

TColor Pixel(QImage& image, int x, int y)
{
  return TRasterCanvas(image).GetPixel(x, y);
}

TEST(PageImage, DrawsTheVisibleLayersScaledToFit)
{
  TPictureFixture f;
  const TColor a = RGB(255, 0, 0), b = RGB(0, 255, 0);
  f.Paint({1500, 1200, 2000, 1500}, 11, b); // listed first, drawn later: a higher layer
  f.Paint({1000, 1000, 2000, 1500}, 8, a);
  f.Paint({1000, 1000, 1100, 1100}, 13, RGB(0, 0, 255)); // real-world layer: not in images
  QImage image;
  // A zoom of 200 turns 1000 units into 200 pixels. The second object starts 500 right and 200
  // below the corner of the bounds, so it lands at (100, 40).
  DrawPageImage(*f.doc, image, 200, 200);
  // Bounds 1000 x 500 in limits of 200 x 200: zoom 200.
  ASSERT_EQ(image.size(), QSize(201, 101));
  EXPECT_EQ(Pixel(image, 0, 0), a);
  EXPECT_EQ(Pixel(image, 99, 39), a);
  EXPECT_EQ(Pixel(image, 100, 40), b);
  EXPECT_EQ(Pixel(image, 199, 99), b);
  // The image is one pixel larger each way than the scaled bounds, and a filled rectangle leaves
  // out its right and bottom edges, so this corner shows the background.
  const TColor face = Pixel(image, 200, 100); // outside every object
  EXPECT_NE(face, a);
  EXPECT_NE(face, b);
  ASSERT_EQ(SeenDraws().size(), 2u);
  EXPECT_EQ(SeenDraws()[0].layer, 8);
  EXPECT_EQ(SeenDraws()[0].rect, TRect(0, 0, 200, 100));
  EXPECT_EQ(SeenDraws()[1].rect, TRect(100, 40, 200, 100));
  EXPECT_EQ(SeenDraws()[0].drawingPageImage, !NewShellLook);
  EXPECT_FALSE(PageImageState().DrawingPageImage);
}

TEST(PageImage, ZoomAndSizeFollowTheBoundsWithinTheirLimits)
{
  struct TCase
  {
    const char* name;
    TRect rect; // of one object; none when empty
    bool text;
    // The height limit comes before the width limit, in the order DrawPageImage takes them.
    int height, width; // limits
    int zoom;          // 0: nothing drawn
    QSize size;
  };
  // The zoom is the smaller of limit * 1000 / span for the two directions, kept within 3 and 400;
  // the size is the scaled span plus one. For 1000 x 500 in 200 x 200 the candidates are 200 and
  // 400, so 200 wins and gives 201 x 101. For 30000 in 50 the result is below 2 and is raised to
  // 3, so the image, at 91 pixels, outgrows its limit.
  const std::vector<TCase> cases = {
      {"empty page", {}, false, 200, 200, 0, {1, 1}},
      {"fits the narrower limit", {0, 0, 1000, 500}, false, 200, 200, 200, {201, 101}},
      {"small drawing stops at 400", {0, 0, 100, 100}, false, 1000, 1000, 400, {41, 41}},
      {"large drawing stops at 3", {0, 0, 30000, 30000}, false, 50, 50, 3, {91, 91}},
      // Spans under ten units put no limit on the zoom instead of dividing by zero.
      {"tiny bounds", {10, 10, 15, 13}, false, 200, 200, 400, {3, 2}},
      {"zero-size bounds", {10, 10, 10, 10}, false, 200, 200, 400, {1, 1}},
      {"thin line", {0, 0, 1000, 0}, false, 200, 100, 100, {101, 1}},
      {"text counts five eighths", {0, 0, 1000, 800}, true, 200, 200, 200, {201, 101}},
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.name);
    TPictureFixture f;
    if (t.zoom) {
      // Set for the plain objects too, so the rows also show that other kinds are measured at full
      // height. The text row counts 800 as 500, hence 101 pixels and not 161.
      PageImageState().TextClass = &TTextLikeObj::StaticClass();
      if (t.text)
        f.Add<TTextLikeObj>(t.rect, 8);
      else
        f.Add<TPaintObj>(t.rect, 8);
    }
    QImage image;
    DrawPageImage(*f.doc, image, t.height, t.width);
    EXPECT_EQ(image.size(), t.size);
    if (t.zoom) {
      ASSERT_EQ(SeenDraws().size(), 1u);
      EXPECT_EQ(SeenDraws()[0].zoom, t.zoom);
    }
  }
}

TEST(Thumbnail, CountsLineWidthsAndTakesTheDisplayStyle)
{
  TPictureFixture f;
  TPictureHook hook;
  TPaintObj* o = f.Paint({1000, 1000, 2000, 1500}, 8, RGB(255, 0, 0));
  // Half of 100 on each side makes 1000 x 500 into 1100 x 600. At zoom 24 those 50 units are just
  // over one pixel, which is why pixel (0, 0) shows the page colour and (2, 2) the object.
  o->LineWidth = 100; // half of it widens the bounds on every side
  f.Paint({1000, 1000, 2000, 1500}, 11, RGB(0, 255, 0)); // not shown by the display style
  QImage image;
  // The height limit is 48 and the width limit 26. The width decides: 2600 / 110 is 23.6 and
  // rounds to 24, against 80 for the height, and the image becomes 27 x 15.
  CreateThumbnail(*f.doc, image, 48, 26);
  // Bounds 1100 x 600 in 26 x 48: min(MulDiv(26, 100, 110), MulDiv(48, 100, 60)) = 24.
  ASSERT_EQ(SeenDraws().size(), 1u);
  EXPECT_EQ(SeenDraws()[0].zoom, 24);
  EXPECT_EQ(image.size(), QSize(MulDiv(1100, 24, 1000) + 1, MulDiv(600, 24, 1000) + 1));
  EXPECT_EQ(Pixel(image, 0, 0), RGB(0, 0, 128)); // the view's page colour, inside the line width
  EXPECT_EQ(Pixel(image, 2, 2), RGB(255, 0, 0));
  EXPECT_EQ(PageImageState().ThumbnailBackground, RGB(0, 0, 128));
  ASSERT_FALSE(hook.status.empty());
  EXPECT_EQ(hook.status.front(), "Generating thumbnail...");
  EXPECT_EQ(hook.status.back(), "");

  SeenDraws().clear();
  CreateThumbnail(*f.doc, image, 5, 5); // far too small: zoom 5 at least
  ASSERT_EQ(SeenDraws().size(), 1u);
  EXPECT_EQ(SeenDraws()[0].zoom, 5);
}

TEST(Thumbnail, CopiesTheActiveViewWhenDocumentWindowsExist)
{
  TPictureFixture f;
  TPictureHook hook;
  f.Paint({0, 0, 1000, 1000}, 11, RGB(255, 0, 0));
  TAfxDocumentView active;
  active.LayerVisible[11] = true;
  active.PageColour = RGB(1, 2, 3);
  DocState().ActiveView = &active;
  TMainWindowHandlers handlers;
  // With at least one document window reported, the thumbnail takes its layers and page colour
  // from the active view instead of the display style in the hook.
  handlers.DocumentWindowCount = [] { return 1; };
  const TMainWindowHandlers previous = SetMainWindowHandlers(handlers);
  QImage image;
  CreateThumbnail(*f.doc, image, 100, 100);
  // The handlers and the active view are put back before the checks, so a failed check cannot
  // leave a pointer to this test's local view behind.
  SetMainWindowHandlers(previous);
  DocState().ActiveView = nullptr;
  EXPECT_EQ(SeenDraws().size(), 1u); // layer 11, which the display style would hide
  EXPECT_EQ(PageImageState().ThumbnailBackground, RGB(1, 2, 3));
}

// A page image shows the objects as they are, even while the active view draws outlines.
TEST(Thumbnail, ImagesDrawInNormalModeWhateverTheActiveViewDraws)
{
  TPictureFixture f;
  f.Paint({0, 0, 1000, 1000}, 11, RGB(255, 0, 0));
  TAfxDocumentView active;
  active.LayerVisible[11] = true;
  active.DrawMode = dmQuick;
  DocState().ActiveView = &active;
  TMainWindowHandlers handlers;
  handlers.DocumentWindowCount = [] { return 1; };
  const TMainWindowHandlers previous = SetMainWindowHandlers(handlers);
  QImage image;
  CreateThumbnail(*f.doc, image, 100, 100);
  DrawPageImage(*f.doc, image, 100, 100);
  SetMainWindowHandlers(previous);
  DocState().ActiveView = nullptr;
  ASSERT_EQ(SeenDraws().size(), 2u);
  EXPECT_EQ(SeenDraws()[0].mode, dmNormal) << "thumbnail";
  EXPECT_EQ(SeenDraws()[1].mode, dmNormal) << "page image";
  EXPECT_EQ(active.DrawMode, dmQuick) << "the active view keeps its own";
}

// Supplies the active view that CreateMetafile needs. The destructor's body runs before the view
// member is destroyed, so ActiveView is cleared while it still points at a live object.
struct TMetafileFixture : TPictureFixture
{
  TAfxDocumentView view;
  TMetafileFixture()
  {
    view.LayerVisible[8] = true;
    view.Zoom = 75;
    DocState().ActiveView = &view;
  }
  ~TMetafileFixture() { DocState().ActiveView = nullptr; }
};

TEST(PageMetafile, RecordsObjectsInHundredthsOfAnInch)
{
  TMetafileFixture f;
  // There are 9.14 units in a hundredth of an inch, so 9140 x 4570 becomes 1000 x 500. The object
  // starts at (1000, 1000), yet it is drawn from (0, 0), because the picture begins at the corner
  // of the bounds.
  TPaintObj* a = f.Paint({1000, 1000, 1000 + 9140, 1000 + 4570}, 8, RGB(255, 0, 0));
  f.Paint({1000, 1000, 1000 + 914, 1000 + 914}, 11, RGB(0, 255, 0)); // layer not shown
  f.view.Selection.push_back(a);
  const std::unique_ptr<TAfxMetafile> m = CreateMetafile(*f.doc, false);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Inch, 1000);
  EXPECT_EQ(m->Width, 1000);
  EXPECT_EQ(m->Height, 500);
  ASSERT_EQ(SeenDraws().size(), 1u);
  EXPECT_EQ(SeenDraws()[0].zoom, 100);
  EXPECT_TRUE(SeenDraws()[0].makingMetafile);
  EXPECT_EQ(SeenDraws()[0].rect, TRect(0, 0, 1000, 500));
  // The object saw a zoom of 100 during the recording, and afterwards the view has its own 75
  // again.
  EXPECT_EQ(f.view.Zoom, 75);
  EXPECT_FALSE(PageImageState().MakingMetafile);

  const TMetafileContents c = ReadMetafile(m->SaveToBytes());
  EXPECT_EQ(c.bounds, TRect(0, 0, 1000, 500));
  std::vector<uint16_t> functions;
  for (auto& r : c.records)
    functions.push_back(r.function);
  // No viewport: the player fits the picture where it places it.
  EXPECT_EQ(functions,
            (std::vector<uint16_t>{wmfSetMapMode, wmfSetWindowExt, wmfCreateBrushIndirect,
                                   wmfSelectObject, wmfPatBlt, wmfDeleteObject}));
  // The window extent record holds its parameters in reverse, height first and then width.
  EXPECT_EQ(c.records[1].Int(0), 500);
  EXPECT_EQ(c.records[1].Int(1), 1000);
}

TEST(PageMetafile, SelectedOnlyAndFailures)
{
  TMetafileFixture f;
  f.Paint({0, 0, 914, 914}, 8, RGB(255, 0, 0));
  TPaintObj* b = f.Paint({914, 0, 1828, 914}, 8, RGB(0, 255, 0));

  // An empty selection gives an empty picture with a zero extent.
  std::unique_ptr<TAfxMetafile> m = CreateMetafile(*f.doc, true);
  // Nothing to draw still gives a metafile object; the null result is for a missing active view,
  // as the end of this test shows.
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Width, 0);
  EXPECT_EQ(m->Height, 0);
  EXPECT_TRUE(ReadMetafile(m->SaveToBytes()).records.empty());
  EXPECT_TRUE(SeenDraws().empty());

  f.view.Selection.push_back(b);
  m = CreateMetafile(*f.doc, true);
  ASSERT_EQ(SeenDraws().size(), 1u);
  EXPECT_EQ(SeenDraws()[0].rect, TRect(0, 0, 100, 100)); // placed at the selection's corner
  EXPECT_EQ(m->Width, 100);

  // The zoom comes back even when an object fails to draw.
  b->Fails = true;
  // The whole page is asked for, so b is drawn and throws in the middle of the recording.
  EXPECT_THROW(CreateMetafile(*f.doc, false), ETsxError);
  EXPECT_EQ(f.view.Zoom, 75);
  EXPECT_FALSE(PageImageState().MakingMetafile);

  DocState().ActiveView = nullptr;
  EXPECT_EQ(CreateMetafile(*f.doc, false), nullptr);
}

} // namespace
} // namespace tsx
