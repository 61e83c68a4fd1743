// The default line and fill settings read from CONFIG.INI: clamped, missing keys taking the
// defaults in force, and passed on to the pen and brush new shapes take.
#include "drawing/shapes/shape_defaults.h"
#include "drawing/shapes/style_settings.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace tsx {
namespace {

// The directory is declared before the file because members are built in that order and the file's
// path is taken from it. The destructor resets both the shape defaults and the style state, which
// outlast a test.
struct TIniFixture
{
  QTemporaryDir dir;
  TIniFile ini{QDir(dir.path()).filePath("CONFIG.INI").toStdString()};
  TIniFixture() { ResetShapeDefaults(); }
  ~TIniFixture()
  {
    ResetShapeDefaults();
    ShapeStyleState() = {};
  }
};

TEST(StyleSettings, LineValuesOutOfRangeAreClamped)
{
  TIniFixture f;
  ASSERT_TRUE(f.ini.WriteInteger("DefaultSettings", "LineWidth", 25));
  ASSERT_TRUE(f.ini.WriteInteger("DefaultSettings", "LineStyle", 9));
  ASSERT_TRUE(f.ini.WriteInteger("DefaultSettings", "LineColour", 0x00123456));
  ASSERT_TRUE(f.ini.WriteBool("DefaultSettings", "LineRound", true));
  LoadDefaultLineStyle(f.ini);
  // Width 25 comes down to 10 and style 9 to 6, while the colour passes unchanged.
  EXPECT_EQ(ShapeStyleState().DefaultLine, (TLineSettings{0x00123456, 10, 6, true}));
  EXPECT_EQ(ShapeStyleState().EditedLine, ShapeStyleState().DefaultLine);
  EXPECT_EQ(ShapeDefaults().PenWidth, 10);
  EXPECT_EQ(ShapeDefaults().PenStyle, 6);
  EXPECT_EQ(ShapeDefaults().PenColour, 0x00123456);
  EXPECT_TRUE(ShapeDefaults().Rounded);

  // Only the width is rewritten; the lower limit turns -3 into 0.
  ASSERT_TRUE(f.ini.WriteInteger("DefaultSettings", "LineWidth", -3));
  LoadDefaultLineStyle(f.ini);
  EXPECT_EQ(ShapeDefaults().PenWidth, 0);
}

TEST(StyleSettings, MissingKeysKeepTheDefaultsInForce)
{
  TIniFixture f;
  ShapeDefaults().PenWidth = 4;
  ShapeDefaults().BrushColour = 0x000000FF;
  LoadDefaultLineStyle(f.ini);
  LoadDefaultFillStyle(f.ini);
  // The file is empty, so the width 4 set above survives, and the colour, style and corners are
  // those of the reset.
  EXPECT_EQ(ShapeStyleState().DefaultLine, (TLineSettings{0, 4, 6, false}));
  EXPECT_EQ(ShapeStyleState().DefaultFill, (TFillSettings{0x000000FF, 0}));
}

TEST(StyleSettings, FillStyleIsClampedAndNoFillReadsAsMinusOne)
{
  TIniFixture f;
  ASSERT_TRUE(f.ini.WriteInteger("DefaultSettings", "FillStyle", 12));
  // No fill is kept in the file as -1, the same 32 one bits that clNone has in a stored record.
  // Style 12 comes down to the highest one, 7.
  ASSERT_TRUE(f.ini.WriteInteger("DefaultSettings", "FillColour", -1));
  LoadDefaultFillStyle(f.ini);
  EXPECT_EQ(ShapeStyleState().DefaultFill, (TFillSettings{clNone, 7}));
  EXPECT_EQ(ShapeDefaults().BrushStyle, 7);
  EXPECT_EQ(ShapeDefaults().BrushColour, clNone);
}

} // namespace
} // namespace tsx
