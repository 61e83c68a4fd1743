// The combo-box picture of the resource form, drawn from its SVG source at start-up and handed to
// the toolbar customisation list: a sunken white field and a raised drop-down button with its
// arrow, on a clear band above and below.
#include "framework/controls/toolbar_combo_picture.h"
#include "shell_fixture.h"

#include <QImage>

namespace tsx {
namespace {

using ResourceComboPictureTest = ShellFixture;

TEST_F(ResourceComboPictureTest, StartUpHandsTheListAFieldWithItsDropDownButton)
{
  const QImage picture = ToolbarComboPicture().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(picture.size(), QSize(24, 22)) << "the program's start installs it";
  const struct
  {
    const char* what;
    QPoint at;
    QRgb colour;
  } cases[] = {
      {"clear above the box", {10, 1}, qRgba(0, 0, 0, 0)},
      {"clear below it", {10, 20}, qRgba(0, 0, 0, 0)},
      {"the shadow of the sunken edge", {5, 3}, qRgb(0x80, 0x80, 0x80)},
      {"its dark inner edge", {5, 4}, qRgb(0x20, 0x20, 0x20)},
      {"its white outer edge below", {5, 18}, qRgb(255, 255, 255)},
      {"the white field", {3, 7}, qRgb(255, 255, 255)},
      {"the text in the field", {6, 10}, qRgb(0x20, 0x60, 0xC0)},
      {"the button's face", {16, 14}, qRgb(0xC8, 0xC8, 0xC8)},
      {"the button's lit edge", {14, 10}, qRgb(255, 255, 255)},
      {"the arrow's point", {17, 11}, qRgb(0x20, 0x20, 0x20)},
      {"beside the point", {16, 11}, qRgb(0xC8, 0xC8, 0xC8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(picture.pixel(c.at), c.colour) << std::hex << picture.pixel(c.at);
  }
}

} // namespace
} // namespace tsx
