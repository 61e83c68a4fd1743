// Characters of Liberation Sans (what "Arial" resolves to) turned into strokes. At 1024 points
// (an em of 1365 pixels) one font unit of the 2048-unit em is 0.6665 pixels.
#include "drawing/outline/ttf_to_vector_converter.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(StrokeCollectionTest, ContoursAreFoundByTheirFirstStrokes)
{
  TStrokeCollection list;
  EXPECT_EQ(list.ContourCount(), 0);
  EXPECT_EQ(list.StrokeBounds(), TRect());
  EXPECT_EQ(list.FirstStrokeOf(0), -1);
  for (const TStroke& s : {TStroke{0, 1, 2, 3, 4}, TStroke{0, 3, 4, 1, 2}, TStroke{1, -5, 9, 7, 0},
                           TStroke{1, 7, 0, 0, 0}, TStroke{1, 0, 0, -5, 9}})
    list.Add(s);
  EXPECT_EQ(list.ContourCount(), 2);
  const struct
  {
    int contour, first, count;
  } cases[] = {{-1, -1, -1}, {0, 0, 2}, {1, 2, 3}, {2, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contour);
    EXPECT_EQ(list.FirstStrokeOf(c.contour), c.first);
    EXPECT_EQ(list.StrokeCountOf(c.contour), c.count);
  }
  EXPECT_EQ(list.StrokeBounds(), (TRect{-5, 0, 7, 9}));
  EXPECT_EQ(list.GetStroke(2), (TStroke{1, -5, 9, 7, 0}));
  EXPECT_THROW(list.GetStroke(5), EListIndexError);
  EXPECT_THROW(list.GetStroke(-1), EListIndexError);
}

TEST(TTFToVectorConverterTest, StartsAsArialWithPrecisionEightAndIgnoresBadPrecisions)
{
  TTTFToVectorConverter conv;
  EXPECT_EQ(conv.Font.name, "Arial");
  EXPECT_EQ(conv.Font.height, -37) << "28 points at 96 pixels per inch";
  EXPECT_EQ(conv.Precision(), 8);
  for (int bad : {0, 101, -3}) {
    conv.SetPrecision(bad);
    EXPECT_EQ(conv.Precision(), 8) << bad;
  }
  conv.SetPrecision(100);
  EXPECT_EQ(conv.Precision(), 100);
}

TEST(TTFToVectorConverterTest, AStraightCharacterKeepsItsSegmentsAndIsClosed)
{
  // 'l' is the rectangle (138,0) (138,1484) (318,1484) (318,0) in font units.
  TTTFToVectorConverter conv;
  auto strokes = conv.ConvertTextToStrokes('l');
  ASSERT_TRUE(strokes);
  ASSERT_EQ(strokes->Count(), 4);
  EXPECT_EQ(strokes->GetStroke(0), (TStroke{0, 92, 0, 92, 989}));
  EXPECT_EQ(strokes->GetStroke(1), (TStroke{0, 92, 989, 212, 989}));
  EXPECT_EQ(strokes->GetStroke(2), (TStroke{0, 212, 989, 212, 0}));
  EXPECT_EQ(strokes->GetStroke(3), (TStroke{0, 212, 0, 92, 0})) << "the contour is closed";
  EXPECT_EQ(conv.GlyphMetrics.gmCellIncX, 303) << "455 units";
  EXPECT_EQ(conv.Font.height, -1365) << "the outline is asked at 1024 points";
}

TEST(TTFToVectorConverterTest, EachSplineSegmentBecomesPrecisionStrokes)
{
  // 'o': the outer contour has 11 spline segments, the inner one 16; both end on their start.
  const struct
  {
    int precision, outer, inner;
  } cases[] = {{1, 11, 16}, {2, 22, 32}, {8, 88, 128}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.precision);
    TTTFToVectorConverter conv;
    conv.SetPrecision(c.precision);
    auto strokes = conv.ConvertTextToStrokes('o');
    ASSERT_TRUE(strokes);
    EXPECT_EQ(strokes->ContourCount(), 2);
    EXPECT_EQ(strokes->StrokeCountOf(0), c.outer);
    EXPECT_EQ(strokes->StrokeCountOf(1), c.inner);
  }
}

TEST(TTFToVectorConverterTest, PrecisionTwoPassesThroughTheCurveMidpoint)
{
  // First segment of 'o': from (1053,542) through control (1053,258) to the implied on-curve
  // point (928,119). At t = 0.5 it passes (1021.75, 294.25) font units.
  TTTFToVectorConverter conv;
  conv.SetPrecision(2);
  auto strokes = conv.ConvertTextToStrokes('o');
  ASSERT_TRUE(strokes);
  EXPECT_EQ(strokes->GetStroke(0), (TStroke{0, 702, 361, 681, 196}));
  EXPECT_EQ(strokes->GetStroke(1), (TStroke{0, 681, 196, 619, 79}));
  conv.SetPrecision(1);
  strokes = conv.ConvertTextToStrokes('o');
  ASSERT_TRUE(strokes);
  EXPECT_EQ(strokes->GetStroke(0), (TStroke{0, 702, 361, 619, 79})) << "start to end in one";
}

TEST(TTFToVectorConverterTest, ASpaceHasNoStrokesAtAll)
{
  TTTFToVectorConverter conv;
  ASSERT_TRUE(conv.ConvertTextToStrokes('o'));
  EXPECT_EQ(conv.ConvertTextToStrokes(' '), nullptr) << "none, not an empty list";
  EXPECT_EQ(conv.GlyphMetrics.gmCellIncX, 379) << "the space's own advance, not the 'o''s";
}

TEST(TTFToVectorConverterTest, BoldAndWindows1252CharactersComeFromTheirFaces)
{
  TTTFToVectorConverter regular, bold;
  bold.Font.bold = true;
  auto a = regular.ConvertTextToStrokes('l');
  auto b = bold.ConvertTextToStrokes('l');
  ASSERT_TRUE(a && b);
  const TRect ra = a->StrokeBounds(), rb = b->StrokeBounds();
  EXPECT_GT(rb.Width(), ra.Width()) << "the bold stem is wider";
  // 0x80 is the euro sign in Windows-1252, not a control character without an outline.
  auto euro = regular.ConvertTextToStrokes(0x80);
  ASSERT_TRUE(euro);
  EXPECT_GT(euro->ContourCount(), 0);
}

} // namespace
} // namespace tsx
