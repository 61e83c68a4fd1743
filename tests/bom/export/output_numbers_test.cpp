// The number forms of the drill file and the CAD/CAM text against hand-worked values.
#include "bom/export/output_numbers.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(OutputNumbers, CoordinatesAndDrillNumbers)
{
  const struct
  {
    int32_t units;
    const char* drill;
    const char* coordinate;
  } cases[] = {
      {0, "00000", "+00000"},
      {91, "00100", "+00100"},   // 0.1 inch
      {914, "01000", "+01000"},  // 1 inch
      {-91, "-00100", "-00100"}, // -996 -> -98 -> -100
      {-1, "00000", "+00000"},   // -10 -> 0
      {5, "00010", "+00010"},    // 54 -> 6 -> 10
      {32767, "35870", "+35870"},
      {100000, "109460", "+109460"}, // more than five digits: all of them
      {-32768, "-35870", "-35870"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    EXPECT_EQ(DrillNumber(c.units), c.drill);
    EXPECT_EQ(CadCamCoordinate(c.units), c.coordinate);
  }
  EXPECT_EQ(CadCamUnits(914), 10004);
  EXPECT_EQ(CadCamUnits(-1), -10);
}

TEST(OutputNumbers, Lengths)
{
  const struct
  {
    int32_t thou;
    const char* text;
  } cases[] = {{40, "+00040"},
               {25, "+00030"},
               {35, "+00040"},
               {0, "+00000"},
               {-25, "-00020"} /* one step toward zero first */,
               {123456, "+123460"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thou);
    EXPECT_EQ(CadCamLength(c.thou), c.text);
  }
}

} // namespace
} // namespace tsx
