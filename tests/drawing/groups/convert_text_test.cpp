// Convert Text: a text's characters become filled text shapes gathered into one group, as one
// undo step for the selection; texts with nothing to outline are kept and the user is told.
#include "drawing/groups/convert_text.h"
#include "drawing/groups/group_test_support.h"
#include "drawing/shapes/relative_frame.h"
#include "drawing/shapes/shape_test_support.h"
#include "drawing/shapes/text_shape_obj.h"
#include "drawing/text/text_classes.h"
#include "drawing/text/text_obj.h"
#include "drawing/text/text_style.h"
#include "framework/view/view_fixture.h"
#include "platform/canvas_raster.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <climits>

namespace tsx {
namespace {

// ConvertTextToOutlines takes no arguments, so it relies on shared state to find its view. The
// fixture puts its view into DocState().ActiveView and clears it in its own destructor, which runs
// before the base fixture's, so no pointer to a destroyed view is left for the next test.
struct TConvertFixture : TViewFixture
{
  TConvertFixture()
  {
    RegisterShapesForTest();
    RegisterTextClasses();
    RegisterGroupsForTest();
    DocState().ActiveView = view;
  }
  ~TConvertFixture() { DocState().ActiveView = nullptr; }
  TAfxTextObj* Text(const std::string& s, TPoint at, int size = 10)
  {
    auto t = std::make_unique<TAfxTextObj>();
    // The box is 400 by 150 units whatever the text or size, so text placed at (100, 100) has its
    // bottom at 250. Tests that need the text's real extent call UpdateBounds first.
    t->CreateText({at.x, at.y, at.x + 400, at.y + 150}, s);
    t->FontName = "Arial";
    t->FontSize = int16_t(size);
    t->FontStyle = 0;
    // Green is the middle byte, so this value reads the same as a TColor and as an image pixel,
    // although the two keep red and blue at opposite ends.
    t->TextColour = 0x00008000;
    t->Layer = 14;
    // The page takes ownership here; the returned pointer only lets the test reach the object.
    return static_cast<TAfxTextObj*>(doc->AddObjectToPage(&page(), std::move(t)));
  }
};

TEST(ConvertText, EachCharacterBecomesAFilledShapeSideBySide)
{
  TConvertFixture f;
  TAfxTextObj* text = f.Text("AB", {100, 100});
  TAfxGroupObj* group = ConvertTextObject(*text, f.view, true);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->Children.size(), 2u);
  auto* a = dynamic_cast<TAfxPolyPolygonObj*>(group->Children[0].get());
  auto* b = dynamic_cast<TAfxPolyPolygonObj*>(group->Children[1].get());
  ASSERT_TRUE(a && b);
  // Holes are further polygons of the same shape, not children of their own. An A therefore counts
  // two and a B, with two holes, three, while the group still has one child for each character.
  EXPECT_EQ(a->PolygonCount, 2) << "an A has its outline and its hole";
  EXPECT_EQ(b->PolygonCount, 3);
  EXPECT_EQ(a->BrushColour, 0x00008000u);
  EXPECT_EQ(a->PenColour, 0x00008000u);
  EXPECT_EQ(a->PenWidth, 0);
  EXPECT_EQ(a->Layer, 14);
  EXPECT_LT(a->Bounds.right, b->Bounds.right);
  EXPECT_GT(b->Bounds.left, a->Bounds.left + 40) << "B starts about an A's advance further on";
  // The outline stands on the text's baseline: its bottom near the text's bottom less 40.
  const TRect g = group->Bounds;
  // The box ends at 100 + 150 = 250, so the outlines should end near 210. Their left edge is
  // expected near 90, ten units outside the box.
  EXPECT_NEAR(g.bottom, 250 - 40, 3);
  EXPECT_NEAR(g.left, 100 - 10, 3);
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{group});
  // PolygonSizes divides one run of points among the polygons, so a sum other than PointCount
  // would leave points unused or reach past the last one.
  int sum = 0;
  for (int i = 0; i < b->PolygonCount; ++i)
    sum += b->PolygonSizes[size_t(i)];
  EXPECT_EQ(sum, b->PointCount) << "the sizes add up to the points";
}

// The document rectangle that the text's drawn pixels cover, drawn at 100 per cent as its bounds
// are measured.
TRect DrawnExtent(TAfxTextObj& text)
{
  // The margin, in pixels, catches ink that falls outside the text's bounds, which would otherwise
  // be cut off at the image's edge and measured too small.
  constexpr int margin = 20;
  const TRect b = text.Bounds;
  QImage image(b.Width() / TextUnitsPerPixel + 2 * margin,
               b.Height() / TextUnitsPerPixel + 2 * margin, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TRasterCanvas canvas(image);
    text.Draw(canvas, nullptr, dmNormal,
              {margin, margin, margin + b.Width() / TextUnitsPerPixel,
               margin + b.Height() / TextUnitsPerPixel},
              text.Layer);
  }
  // The rectangle starts inside out, so the first pixel that is not white sets all four edges and
  // later ones can only widen it. Right and bottom are one past the last pixel, as in other
  // rectangles.
  TRect drawn{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
        drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1),
                 std::max(drawn.bottom, y + 1)};
  // Takes off the margin before scaling: pixel 20 maps to the origin itself and pixel 23 to three
  // times TextUnitsPerPixel beyond it.
  auto doc = [&](int px, int origin) { return origin + (px - margin) * TextUnitsPerPixel; };
  return {doc(drawn.left, b.left), doc(drawn.top, b.top), doc(drawn.right, b.left),
          doc(drawn.bottom, b.top)};
}

TEST(ConvertText, TheOutlinesCoverWhatTheTextDraws)
{
  struct TCase
  {
    const char* text;
    int size;
  };
  // The sizes include the largest that the int16_t FontSize holds and a negative one. The tab
  // cases cover one tab, several tabs, and two in a row with nothing between them.
  const TCase cases[] = {
      {"AB", 10},   {"AB", 40},       {"AB", 32767},  {"AB", -10},
      {"A\tB", 10}, {"AB\tC\tD", 12}, {"A\t\tB", 20},
  };
  for (const TCase& c : cases) {
    std::string shown = c.text;
    // The replacement contains no tab itself, so each pass removes one and the loop ends.
    for (size_t at; (at = shown.find('\t')) != std::string::npos;)
      shown.replace(at, 1, "<TAB>");
    SCOPED_TRACE(testing::Message() << '"' << shown << "\" at size " << c.size);
    TConvertFixture f;
    TAfxTextObj* text = f.Text(c.text, {100, 100}, c.size);
    // DrawnExtent sizes its image from the bounds, so the fixed box made by Text has to give way
    // to the measured one first.
    text->UpdateBounds();
    const TRect drawn = DrawnExtent(*text);
    ASSERT_LT(drawn.left, drawn.right) << "the text is drawn";
    TAfxGroupObj* group = ConvertTextObject(*text, f.view, false);
    ASSERT_NE(group, nullptr);
    const TRect outlined = group->Bounds;
    // The outlines are taken from the font's own curves, the drawn text from hinted pixels:
    // they agree to a few per cent of its size. They stand on a baseline a fixed distance above
    // the text's bottom, so only their height is compared.
    const int slack = 3 * TextUnitsPerPixel + std::max(drawn.Width(), drawn.Height()) / 20;
    EXPECT_NEAR(outlined.left, drawn.left, slack);
    EXPECT_NEAR(outlined.right, drawn.right, slack);
    EXPECT_NEAR(outlined.Height(), drawn.Height(), slack);
  }
}

TEST(ConvertText, CharactersBeyondTheLargestFrameOfAGroupAreLeftOut)
{
  TConvertFixture f;
  // Starting at -32000 leaves room to the right: a frame 32767 units wide would end near 767, so
  // its width runs out long before the coordinates do.
  TAfxTextObj* text = f.Text("WWWWWWWW", {-32000, 0}, MaxDrawnFontSize);
  text->UpdateBounds();
  TAfxGroupObj* group = ConvertTextObject(*text, f.view, false);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(FitsFrame(group->Bounds)) << group->Bounds.Width() << " units wide";
  EXPECT_GE(group->Children.size(), 2u);
  EXPECT_LT(group->Children.size(), text->Text.size()) << "the last characters are left out";
  EXPECT_EQ(group->ReferenceSize(), (TPoint{group->Bounds.Width(), group->Bounds.Height()}));
}

TEST(ConvertText, TheCommandConvertsEverySelectedTextAsOneUndoStep)
{
  TConvertFixture f;
  TAfxTextObj* one = f.Text("A", {100, 100});
  TAfxTextObj* two = f.Text("x", {100, 500});
  // The first call starts the selection and the second adds to it, so both texts are selected when
  // the command runs.
  f.view->Select(one, false);
  f.view->Select(two, true);
  ConvertTextToOutlines();
  ASSERT_EQ(f.page().Objects.size(), 2u);
  for (auto& o : f.page().Objects)
    EXPECT_NE(dynamic_cast<TAfxGroupObj*>(o.get()), nullptr);
  EXPECT_EQ(f.view->Selection.size(), 2u) << "both groups selected";
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Convert Text");
  // A single undo has to bring back both texts. They are looked up on the page again because the
  // conversion had put groups in their place.
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  ASSERT_EQ(f.page().Objects.size(), 2u);
  EXPECT_NE(dynamic_cast<TAfxTextObj*>(f.page().Objects[0].get()), nullptr) << "texts are back";
  EXPECT_NE(dynamic_cast<TAfxTextObj*>(f.page().Objects[1].get()), nullptr);
}

TEST(ConvertText, OnlySpacesDoNothingAndSaySo)
{
  TConvertFixture f;
  // The recorder has to exist before the command runs in order to collect its message.
  TMessageRecorder messages;
  TAfxTextObj* blank = f.Text("   ", {100, 100});
  f.view->Select(blank, false);
  ConvertTextToOutlines();
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0],
            "The selected text has no characters that can be converted into outlines.");
  ASSERT_EQ(f.page().Objects.size(), 1u);
  EXPECT_EQ(f.page().Objects[0].get(), blank);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_EQ(ConvertTextObjectToOutlines(*blank), nullptr);
  EXPECT_EQ(f.page().Objects.size(), 1u) << "the import's conversion keeps it too";
}

TEST(ConvertText, AnOsHoleStaysOpenWhenDrawn)
{
  TConvertFixture f;
  TAfxTextObj* text = f.Text("O", {0, 0}, 40);
  TAfxGroupObj* group = ConvertTextObjectToOutlines(*text);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(f.view->Selection.empty()) << "the import's conversion selects nothing";
  auto* o = dynamic_cast<TAfxPolyPolygonObj*>(group->Children.at(0).get());
  ASSERT_NE(o, nullptr);
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TRasterCanvas canvas(image);
    // The outline is stretched over the whole 40 by 40 image, so pixels one step in from the left
    // and top edges lie in the stroke and (20, 20) in the hole. Filling the hole's polygon as well
    // would turn the middle green.
    o->Draw(canvas, nullptr, dmNormal, {0, 0, 40, 40}, 14);
  }
  EXPECT_EQ(image.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu) << "the middle of the O is open";
  EXPECT_EQ(image.pixel(1, 20) & 0xFFFFFF, 0x008000u) << "its left side is filled";
  EXPECT_EQ(image.pixel(20, 1) & 0xFFFFFF, 0x008000u) << "and its top";
}

} // namespace
} // namespace tsx
