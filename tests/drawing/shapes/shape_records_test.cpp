// The records of lines, rectangles, ellipses, arcs and chords: stored bytes worked out by hand,
// round trips in the file and clipboard forms, and shortened records refused.
#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "framework/document/object_kinds.h"

namespace tsx {
namespace {

// Bounds (10, 20, 30, 40); flags word: current form, layer 3, flip X (0x8403).
const Bytes ObjectPart = {10, 0, 20, 0, 30, 0, 40, 0, 0x03, 0x84};
// Pen 0x000000FF width 1, no fill, pen style 6, brush style 0.
const Bytes StylePart = {0xFF, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 6, 0};

// Every value set here has its counterpart in ObjectPart and StylePart, low byte first, so a
// change on one side needs the same change on the other. No fill, clNone, appears there as four
// 0xFF bytes.
void SetCommon(TAfxDrawingObj& o)
{
  o.CreateRect({10, 20, 30, 40});
  o.Layer = 3;
  o.FlipX = true;
  o.PenColour = 0x000000FF;
  o.PenWidth = 1;
  o.PenStyle = 6;
  o.BrushColour = clNone;
  o.BrushStyle = 0;
}

TEST(ShapeRecords, LineIsTheDrawingRecordUnderItsOwnClass)
{
  TAfxLineObj line;
  SetCommon(line);
  // The record opens with the class identifier 0xF060, low byte first. The line adds no bytes of
  // its own after the style part.
  const Bytes expected = Concat({{0x60, 0xF0}, ObjectPart, StylePart});
  ASSERT_EQ(StoredRecord(line), expected);
  auto back = LoadedRecord<TAfxLineObj>(expected);
  EXPECT_TRUE(back->FlipX);
  EXPECT_EQ(back->Layer, 3);
  EXPECT_EQ(back->PenStyle, 6);
  // The cuts run from 2 bytes, the class identifier alone, up to one byte short of the full
  // record. Loading starts at position 2, so a smaller cut would leave no start for it.
  ExpectShortRecordsRefused<TAfxLineObj>(expected, 2);
}

TEST(ShapeRecords, RectangleAddsItsRoundedByte)
{
  // Both values are stored and loaded, because a loader that ignored the last byte would still
  // pass with one of them.
  for (bool rounded : {false, true}) {
    SCOPED_TRACE(rounded);
    TAfxRectangleObj r;
    SetCommon(r);
    r.Rounded = rounded;
    const Bytes expected =
        Concat({{0x61, 0xF0}, ObjectPart, StylePart, {uint8_t(rounded ? 1 : 0)}});
    ASSERT_EQ(StoredRecord(r), expected);
    EXPECT_EQ(LoadedRecord<TAfxRectangleObj>(expected)->Rounded, rounded);
    ExpectShortRecordsRefused<TAfxRectangleObj>(expected, 2);
  }
}

TEST(ShapeRecords, EllipseIsTheDrawingRecordUnderItsOwnClass)
{
  TAfxEllipseObj e;
  SetCommon(e);
  const Bytes expected = Concat({{0x62, 0xF0}, ObjectPart, StylePart});
  ASSERT_EQ(StoredRecord(e), expected);
  EXPECT_EQ(LoadedRecord<TAfxEllipseObj>(expected)->PenColour, 0x000000FF);
}

TEST(ShapeRecords, ArcAndChordAddTheirStartAndEndPoints)
{
  // Start (5000, 5000) = 0x1388 and end (15000, 20000) = (0x3A98, 0x4E20).
  const Bytes points = {0x88, 0x13, 0x88, 0x13, 0x98, 0x3A, 0x20, 0x4E};
  TAfxArcObj arc;
  SetCommon(arc);
  arc.StartPoint = {5000, 5000};
  arc.EndPoint = {15000, 20000};
  // The points are stored as given, x before y and start before end, and don't depend on the
  // bounds 10 to 30 by 20 to 40. The unequal end coordinates would show an exchange of x and y.
  const Bytes arcBytes = Concat({{0x63, 0xF0}, ObjectPart, StylePart, points});
  ASSERT_EQ(StoredRecord(arc), arcBytes);
  auto arcBack = LoadedRecord<TAfxArcObj>(arcBytes);
  EXPECT_EQ(arcBack->StartPoint, (TPoint{5000, 5000}));
  EXPECT_EQ(arcBack->EndPoint, (TPoint{15000, 20000}));
  ExpectShortRecordsRefused<TAfxArcObj>(arcBytes, 2);

  TAfxChordObj chord;
  SetCommon(chord);
  chord.StartPoint = {5000, 5000};
  chord.EndPoint = {15000, 20000};
  // Arc and chord records differ only in the class identifier, 0x63 against 0x65, so that is what
  // tells them apart on loading.
  ASSERT_EQ(StoredRecord(chord), Concat({{0x65, 0xF0}, ObjectPart, StylePart, points}));
}

TEST(ShapeRecords, ClipboardRecordsCarryTheKindsOwnFields)
{
  TAfxRectangleObj r;
  SetCommon(r);
  r.Rounded = true;
  r.StyleOption = 9;
  TMemoryStream s;
  r.StoreCopy(s);
  // The clipboard form is read from the very start, whereas LoadedRecord skips two bytes of
  // identifier in the file form.
  s.SetPosition(0);
  TAfxRectangleObj rBack;
  rBack.LoadCopy(s);
  EXPECT_TRUE(rBack.Rounded);
  EXPECT_EQ(rBack.StyleOption, 9);
  // LoadCopy must use up exactly what StoreCopy wrote. A field written but not read would leave
  // the position short of the size.
  EXPECT_EQ(s.Position(), s.Size());

  TAfxChordObj c;
  SetCommon(c);
  c.StartPoint = {1, 2};
  c.EndPoint = {3, 4};
  TMemoryStream cs;
  c.StoreCopy(cs);
  cs.SetPosition(0);
  TAfxChordObj cBack;
  cBack.LoadCopy(cs);
  EXPECT_EQ(cBack.StartPoint, (TPoint{1, 2}));
  EXPECT_EQ(cBack.EndPoint, (TPoint{3, 4}));
  EXPECT_EQ(cs.Position(), cs.Size());
}

TEST(ShapeRecords, ClassesAreRegisteredUnderTheirIdentifiers)
{
  RegisterShapesForTest();
  // These are the decimal forms of the identifiers in the records above: 61536 is 0xF060, stored
  // as 60 F0, and 61541 is 0xF065.
  EXPECT_EQ(StreamClassById(61536), &TAfxLineObj::StaticClass());
  EXPECT_EQ(StreamClassById(61537), &TAfxRectangleObj::StaticClass());
  EXPECT_EQ(StreamClassById(61538), &TAfxEllipseObj::StaticClass());
  EXPECT_EQ(StreamClassById(61539), &TAfxArcObj::StaticClass());
  EXPECT_EQ(StreamClassById(61541), &TAfxChordObj::StaticClass());
  // Code that asks whether a class is an arc gets no for a chord. What the two have in common is
  // reached through TAfxArcShape.
  EXPECT_FALSE(TAfxChordObj::StaticClass().InheritsFrom(&TAfxArcObj::StaticClass()))
      << "the twins are separate classes";
  EXPECT_EQ(ObjectKindOf(TAfxLineObj::StaticClass()), TObjectKind::Line);
  EXPECT_EQ(ObjectKindOf(TAfxRectangleObj::StaticClass()), TObjectKind::Shape);
  EXPECT_EQ(ObjectKindOf(TAfxChordObj::StaticClass()), TObjectKind::Shape);
}

} // namespace
} // namespace tsx
