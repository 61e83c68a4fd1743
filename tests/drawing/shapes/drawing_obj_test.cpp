// The pen and brush record every shape stores after its object record, with and without the
// marked style option, the clipboard form, and the pen and brush a new shape takes.
#include "drawing/shapes/drawing_obj.h"
#include "drawing/shapes/shape_defaults.h"
#include "drawing/shapes/shape_test_support.h"

namespace tsx {
namespace {

// Pins the byte layout of the style data that shapes append to their object record, and the values
// a new shape starts with. MakeSample() fills a shape whose expected bytes are the two sample
// constants, so a change to one needs the other changed as well. Stored() and Loaded() run the two
// directions separately against those literal bytes, which catches an error that a plain round
// trip would cancel out. The defaults tests work on shared state and reset it before they rely on
// it.
constexpr uint16_t TestShapeId = 5101; // 0x13ED

// The guard keeps the registration to one per process, since several tests get here through
// Stored() and Loaded().
void RegisterTestShape()
{
  static bool done = false;
  if (done) return;
  RegisterTestClasses();
  RegisterStreamClass(TestShapeId, TAfxDrawingObj::StaticClass());
  done = true;
}

// The values differ from field to field, so two fields stored in the wrong order change the bytes.
void MakeSample(TAfxDrawingObj& o)
{
  o.CreateRect({10, 20, 30, 40});
  o.Layer = 3;
  o.PenColour = 0x00112233;
  o.PenWidth = 5;
  o.PenStyle = 2;
  o.BrushColour = 0x00445566;
  o.BrushStyle = 4;
}

Bytes Stored(TAfxDrawingObj& o)
{
  RegisterTestShape();
  TMemoryStream s;
  TObjectStreamingScope scope;
  o.Store(s);
  return s.Bytes();
}

// The object record of MakeSample(): class id, bounds (10, 20, 30, 40), flags of layer 3.
const Bytes SampleObjectRecord = {0xED, 0x13, 10, 0, 20, 0, 30, 0, 40, 0, 0x03, 0x80};
// Its pen and brush: colour, width, brush colour, pen style, brush style.
const Bytes SampleStyle = {0x33, 0x22, 0x11, 0x00, 5, 0, 0x66, 0x55, 0x44, 0x00, 2, 4};

std::unique_ptr<TAfxDrawingObj> Loaded(const Bytes& bytes)
{
  RegisterTestShape();
  TMemoryStream s(bytes);
  TObjectStreamingScope scope;
  s.SetPosition(2); // the class id is read by whoever makes the object
  auto o = std::make_unique<TAfxDrawingObj>();
  o->Load(s);
  EXPECT_EQ(s.Position(), int64_t(bytes.size())) << "the whole record is read";
  return o;
}

TEST(DrawingObjRecord, WithoutStyleOptionIsTwelveBytesAfterTheObjectRecord)
{
  TAfxDrawingObj o;
  MakeSample(o);
  // Four bytes of pen colour, two of width, four of brush colour and one for each style make
  // twelve; with the option at 0 no marker is written.
  EXPECT_EQ(Stored(o), Concat({SampleObjectRecord, SampleStyle}));
}

TEST(DrawingObjRecord, StyleOptionIsStoredBehindItsMarkerAndReadBack)
{
  TAfxDrawingObj o;
  MakeSample(o);
  o.StyleOption = 3;
  // The marker is the long 0xC7ABCDFF, low byte first, and stands where the pen colour would
  // otherwise begin; the option byte follows it and the usual twelve bytes come after.
  const Bytes expected = Concat({SampleObjectRecord, {0xFF, 0xCD, 0xAB, 0xC7, 3}, SampleStyle});
  ASSERT_EQ(Stored(o), expected);
  auto back = Loaded(expected);
  EXPECT_EQ(back->StyleOption, 3);
  EXPECT_EQ(back->PenColour, 0x00112233);
  EXPECT_EQ(back->PenWidth, 5);
  EXPECT_EQ(back->BrushColour, 0x00445566);
  EXPECT_EQ(back->PenStyle, 2);
  EXPECT_EQ(back->BrushStyle, 4);
  EXPECT_EQ(back->Bounds, (TRect{10, 20, 30, 40}));
}

TEST(DrawingObjRecord, AnyOtherFirstLongIsThePenColour)
{
  const struct
  {
    const char* name;
    Bytes first;
    TColor colour;
  } cases[] = {
      {"-1", {0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {"marker with one byte changed", {0xFE, 0xCD, 0xAB, 0xC7}, TColor(0xC7ABCDFE)},
      {"zero", {0, 0, 0, 0}, 0},
  };
  // The reader has to compare the whole long: -1 shares its first byte with the marker and the
  // second case shares the other three, yet both are colours and leave the option at 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes rest = {5, 0, 0x66, 0x55, 0x44, 0x00, 2, 4};
    auto back = Loaded(Concat({SampleObjectRecord, c.first, rest}));
    EXPECT_EQ(back->PenColour, c.colour);
    EXPECT_EQ(back->StyleOption, 0);
    EXPECT_EQ(back->BrushStyle, 4);
  }
}

TEST(DrawingObjRecord, ShortRecordsAreRefused)
{
  TAfxDrawingObj o;
  MakeSample(o);
  // A set option makes the record 29 bytes long (12 + 5 + 12), so the marker and its option byte
  // are part of what gets cut short.
  o.StyleOption = 1;
  ExpectShortRecordsRefused<TAfxDrawingObj>(Stored(o), SampleObjectRecord.size());
}

TEST(DrawingObjRecord, ClipboardRecordCarriesTheSameStyleAfterTheCopyRecord)
{
  for (uint8_t option : {uint8_t(0), uint8_t(7)}) {
    SCOPED_TRACE(int(option));
    TAfxDrawingObj o;
    MakeSample(o);
    o.StyleOption = option;
    TMemoryStream s;
    o.StoreCopy(s);
    // Copy record: bounds, layer word, five flag bytes.
    Bytes expected = {10, 0, 20, 0, 30, 0, 40, 0, 3, 0, 0, 0, 0, 0, 0};
    if (option) expected = Concat({expected, {0xFF, 0xCD, 0xAB, 0xC7, option}});
    expected = Concat({expected, SampleStyle});
    ASSERT_EQ(s.Bytes(), expected);
    s.SetPosition(0);
    TAfxDrawingObj back;
    // The copy record starts with the bounds and has no class id, so loading begins at position 0,
    // unlike in Loaded().
    back.LoadCopy(s);
    EXPECT_EQ(back.StyleOption, option);
    EXPECT_EQ(back.PenColour, 0x00112233);
    EXPECT_EQ(back.BrushStyle, 4);
  }
}

TEST(DrawingObjDefaults, NewShapeHasABlackInsideFramePenOfWidthTwoAndNoFill)
{
  ResetShapeDefaults();
  TAfxDrawingObj o;
  o.CreateShape({50, 60}, {10, 20});
  EXPECT_EQ(o.Bounds, (TRect{10, 20, 50, 60})) << "bounds are normalised";
  EXPECT_EQ(o.PenColour, 0);
  EXPECT_EQ(o.PenWidth, 2);
  EXPECT_EQ(o.PenStyle, spsInsideFrame);
  // No fill is expressed by the brush colour; the brush style stays 0.
  EXPECT_EQ(o.BrushColour, clNone);
  EXPECT_EQ(o.BrushStyle, 0);
  EXPECT_EQ(o.StyleOption, 0);
  EXPECT_FALSE(o.IsStyleOptionSet(0));
}

TEST(DrawingObjDefaults, NewShapeTakesTheDefaultsInForceWhenItIsMade)
{
  ResetShapeDefaults();
  ShapeDefaults().PenColour = 0x0000FF00;
  ShapeDefaults().PenWidth = 7;
  ShapeDefaults().PenStyle = spsDash;
  ShapeDefaults().BrushColour = 0x000000FF;
  ShapeDefaults().BrushStyle = 6;
  TAfxDrawingObj o;
  o.CreateShape({0, 0}, {10, 10});
  // Resetting before the checks proves that the shape took its own copy of the values, and leaves
  // the shared defaults clean for other tests.
  ResetShapeDefaults();
  EXPECT_EQ(o.PenColour, 0x0000FF00);
  EXPECT_EQ(o.PenWidth, 7);
  EXPECT_EQ(o.PenStyle, spsDash);
  EXPECT_EQ(o.BrushColour, 0x000000FF);
  EXPECT_EQ(o.BrushStyle, 6);
}

} // namespace
} // namespace tsx
