// The build tool that draws the toolbar glyph sheets: each source lands in its own cell of both
// sheets with its disabled picture beside it, and a folder it cannot take whole stops it with
// the file's name and no sheet written.
#include "framework/controls/glyph_sheet_layout.h"
#include "support/picture_tool_fixture.h"

#include <QDir>
#include <QImage>

#include <string>
#include <vector>

namespace tsx {
namespace {

// A source whose small picture is a black 4 x 3 block at (2, 1) and whose large one a black
// 6 x 5 block at (3, 2).
constexpr const char* BlockSource =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="46" height="25" viewBox="0 0 46 25">)"
    R"(<rect x="2" y="1" width="4" height="3" fill="#000000"/>)"
    R"(<rect x="22" y="2" width="6" height="5" fill="#000000"/></svg>)";

class GlyphSheetToolTest : public PictureToolTest
{
protected:
  GlyphSheetToolTest() : PictureToolTest("make_glyph_sheets") {}

  QImage Sheet(bool large) const
  {
    return QImage(QDir(out.path()).filePath(large ? "glyphs_large.png" : "glyphs_small.png"))
        .convertToFormat(QImage::Format_ARGB32);
  }
};

TEST_F(GlyphSheetToolTest, EachSourceLandsInItsCellOfBothSheetsWithItsDisabledPicture)
{
  Write("045_block.svg", BlockSource);
  const TToolRun run = Run();
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const struct
  {
    bool large;
    QRect block;
  } cases[] = {{false, {2, 1, 4, 3}}, {true, {3, 2, 6, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.large ? "large" : "small");
    const QImage sheet = Sheet(c.large);
    ASSERT_EQ(sheet.size(), GlyphSheetSize(c.large));
    const QRect cell = GlyphCell(45, c.large), disabled = DisabledGlyphCell(45, c.large);
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) {
        const QPoint p(x, y);
        const QRgb px = sheet.pixel(p);
        if (cell.contains(p) && c.block.contains(p - cell.topLeft())) {
          ASSERT_EQ(px, qRgba(0, 0, 0, 255)) << x << "," << y;
        } else if (disabled.contains(p)) {
          const QPoint at = p - disabled.topLeft();
          // The block engraved: shadow grey, with a white edge one pixel down and right.
          if (c.block.contains(at))
            ASSERT_EQ(px, qRgb(128, 128, 128)) << x << "," << y;
          else if (c.block.translated(1, 1).contains(at))
            ASSERT_EQ(px, qRgb(255, 255, 255)) << x << "," << y;
          else
            ASSERT_EQ(qAlpha(px), 0) << x << "," << y;
        } else {
          ASSERT_EQ(qAlpha(px), 0) << "nothing outside the glyph's cells, at " << x << "," << y;
        }
      }
  }
}

TEST_F(GlyphSheetToolTest, AFolderItCannotTakeWholeStopsItWithTheNameAndNoSheet)
{
  const struct
  {
    const char* why;
    std::vector<std::pair<const char*, const char*>> files;
    const char* named;
  } cases[] = {
      {"no number", {{"block.svg", BlockSource}}, "block.svg"},
      {"a number beyond the sheets", {{"117_block.svg", BlockSource}}, "117_block.svg"},
      {"one number twice", {{"005_a.svg", BlockSource}, {"005_b.svg", BlockSource}}, "005_b.svg"},
      {"no drawing", {{"003_a.svg", "<svg"}}, "003_a.svg"},
      {"the wrong size",
       {{"004_a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="19" height="17"/>)"}},
       "004_a.svg"},
      {"no source at all", {}, "no glyph sources"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RemoveSources();
    for (const auto& [name, text] : c.files)
      Write(name, text);
    ExpectRefused(c.named);
  }
  EXPECT_EQ(Run({sources.path()}).exitCode, 2) << "the usage for a wrong command line";
}

} // namespace
} // namespace tsx
