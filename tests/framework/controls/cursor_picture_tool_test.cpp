// The build tool that draws the cursor pictures: each source becomes its picture in black, white
// and clear with the hot spot it names kept beside the pixels, and a folder it cannot take whole
// stops it with the file's name and no picture written.
#include "framework/controls/cursor_picture_format.h"
#include "support/picture_tool_fixture.h"

#include <QDir>
#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace tsx {
namespace {

// A white 6 x 4 block at (2, 3) with a black 2 x 2 one inside at (4, 4), a dark grey pixel and a
// faint one, on a clear background; the hot spot at (5, 5).
constexpr const char* BlockSource =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" )"
    R"(data-hot-spot="5 5">)"
    R"(<rect x="2" y="3" width="6" height="4" fill="#ffffff"/>)"
    R"(<rect x="4" y="4" width="2" height="2" fill="#000000"/>)"
    R"(<rect x="20" y="20" width="1" height="1" fill="#404040"/>)"
    R"(<rect x="22" y="20" width="1" height="1" fill="#000000" fill-opacity="0.25"/></svg>)";

class CursorPictureToolTest : public PictureToolTest
{
protected:
  CursorPictureToolTest() : PictureToolTest("make_cursor_pictures") {}
};

TEST_F(CursorPictureToolTest, ASourceBecomesItsPictureInBlackWhiteAndClearWithItsHotSpot)
{
  Write("cblock.svg", BlockSource);
  const TToolRun run = Run();
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const QImage written(QDir(out.path()).filePath("cblock.png"));
  ASSERT_EQ(written.size(), CursorPictureSize);
  EXPECT_EQ(written.text(CursorHotSpotKey), "5 5");
  const QImage image = written.convertToFormat(QImage::Format_ARGB32);
  const QRect white(2, 3, 6, 4), black(4, 4, 2, 2);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QPoint p(x, y);
      const QRgb px = image.pixel(p);
      if (black.contains(p) || p == QPoint(20, 20))
        ASSERT_EQ(px, qRgb(0, 0, 0)) << x << "," << y << ": dark grey is taken as black";
      else if (white.contains(p))
        ASSERT_EQ(px, qRgb(255, 255, 255)) << x << "," << y;
      else
        ASSERT_EQ(qAlpha(px), 0) << x << "," << y << ": a faint pixel is taken as clear";
    }
}

TEST_F(CursorPictureToolTest, AFolderItCannotTakeWholeStopsItWithTheNameAndNoPicture)
{
  const auto svg = [](const char* attributes) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + attributes + "/>";
  };
  const std::string noSpot = svg(R"(width="32" height="32")");
  const std::string outside = svg(R"(width="32" height="32" data-hot-spot="32 4")");
  const std::string halfSpot = svg(R"(width="32" height="32" data-hot-spot="4")");
  const std::string small = svg(R"(width="16" height="16" data-hot-spot="4 4")");
  const struct
  {
    const char* why;
    std::vector<std::pair<const char*, std::string>> files;
    const char* named;
  } cases[] = {
      {"not lower-case letters",
       {{"cblock.svg", BlockSource}, {"CZoom.svg", BlockSource}},
       "CZoom.svg"},
      {"no hot spot", {{"cblock.svg", BlockSource}, {"cnospot.svg", noSpot}}, "cnospot.svg"},
      {"a hot spot outside the drawing", {{"coutside.svg", outside}}, "coutside.svg"},
      {"half a hot spot", {{"chalf.svg", halfSpot}}, "chalf.svg"},
      {"the wrong size", {{"csmall.svg", small}}, "csmall.svg"},
      {"no drawing", {{"cbroken.svg", "<svg"}}, "cbroken.svg"},
      {"no source at all", {}, "no cursor sources"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RemoveSources();
    for (const auto& [name, text] : c.files)
      Write(name, text.c_str());
    ExpectRefused(c.named);
  }
  EXPECT_EQ(Run({sources.path()}).exitCode, 2) << "the usage for a wrong command line";
}

} // namespace
} // namespace tsx
