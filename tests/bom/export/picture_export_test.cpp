// Bitmap and metafile export read back by an image reader and by the metafile reader, the choice
// of writer by extension, and a write that fails at the operating system.
#include "export_fixture.h"

#include "bom/export/export_by_extension.h"
#include "bom/export/export_file.h"
#include "bom/export/picture_export.h"
#include "platform/byte_stream.h"
#include "platform/file_size_limit.h"
#include "platform/metafile_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace tsx {
namespace {

// Exports go to a temporary folder of the test's own, so a test can check both what was written
// and that nothing was left behind.
struct PictureExport : ::testing::Test
{
  TExportFixture f;
  QTemporaryDir dir;
  std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
  // A 40-thou pad at (457, 366) and a 20-thou via at (914, 366): bounds {421, 330, 937, 403}.
  void AddTwoPads()
  {
    // The bounds follow from the sizes: 80 thou is about 73 units, so the pad starts at 457 - 36 =
    // 421, and the via's 50 thou, about 46 units, end at 914 + 23 = 937.
    f.AddPad({457, 366}, psRoundPad, 80, 40);
    f.AddPad<TViaObj>({914, 366}, psRoundPad, 50, 20);
  }
};

TEST_F(PictureExport, BitmapOpensAtTheViewsZoom)
{
  AddTwoPads();
  // Zoom counts in tenths of a percent, so 200 is 20 %.
  f.view->Zoom = 200;
  TMessageRecorder messages;
  // The extension is in capitals, so this also checks that the writer is chosen without regard to
  // case.
  ASSERT_TRUE(ExportByExtension(Path("board.BMP"), *f.doc));
  EXPECT_TRUE(messages.messages.empty());
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(Path("board.BMP")), "BMP"));
  // Bounds grown by the line width of 1: {420, 329, 938, 404}, 518 x 75 units at 20 %.
  EXPECT_EQ(image.size(), QSize(105, 16));
  EXPECT_EQ(image.pixel(0, 0), Rgb(PageWhite));
  // Row 8 of the 16 runs close to both pads' centre line, which lies at (366 - 329) x 0.2 = 7.4.
  bool drawn = false;
  for (int x = 0; x < image.width(); ++x)
    drawn = drawn || image.pixel(x, 8) != Rgb(PageWhite);
  EXPECT_TRUE(drawn) << "the pads are drawn";
}

TEST_F(PictureExport, MetafileReadsBack)
{
  AddTwoPads();
  ASSERT_TRUE(ExportByExtension(Path("board.wmf"), *f.doc));
  const TMetafileContents c = ReadMetafile(ReadFileBytes(Path("board.wmf")));
  // 516 x 73 units in thousandths of an inch.
  EXPECT_EQ(c.bounds, TRect(0, 0, 56, 8));
  EXPECT_FALSE(c.records.empty());
}

TEST_F(PictureExport, EmptyPageAndUnknownFormatsAreRefused)
{
  TMessageRecorder messages;
  EXPECT_FALSE(ExportByExtension(Path("a.bmp"), *f.doc));
  EXPECT_FALSE(ExportByExtension(Path("a.wmf"), *f.doc));
  // The page is filled before the last call, so that only the extension can be the reason for the
  // refusal.
  AddTwoPads();
  EXPECT_FALSE(ExportByExtension(Path("a.txt"), *f.doc));
  EXPECT_EQ(messages.messages,
            (std::vector<std::string>{
                "Nothing to export. Export cancelled.", "Nothing to export. Export cancelled.",
                "Unknown export format '.TXT'"}));
  // A refused export must not leave even an empty file.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PictureExport, PathsAreTakenWhole)
{
  AddTwoPads();
  const std::string folder = Path(std::string(90, 'd').c_str());
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  const std::string path = folder + "/" + std::string(60, 'n') + ".drl";
  ASSERT_GT(path.size(), 79u);
  ASSERT_TRUE(ExportByExtension(path, *f.doc));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  // A dot in a folder's name is not an extension, and the extension found is returned in lower
  // case.
  EXPECT_EQ(ExportExtension("/a.b/name"), "");
  EXPECT_EQ(ExportExtension("/a/name.Drl"), ".drl");
}

TEST_F(PictureExport, AFailedWriteKeepsTheOldFileAndSaysSo)
{
  // This board has drilled holes, so none of the three formats is refused for lack of content
  // before it tries to write.
  f.AddBoard();
  for (const char* name : {"board.drl", "board.bmp", "board.wmf"}) {
    SCOPED_TRACE(name);
    const std::string path = Path(name);
    {
      // The inner block closes the file, which puts its bytes on disk before the export starts.
      QFile old(QString::fromStdString(path));
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    // With files limited to 16 bytes, each export fails partway through writing. The outcome is
    // returned as one string and checked outside the limited run.
    const std::string answer = RunWithFileSizeLimit(16, [&] {
      TMessageRecorder messages;
      const bool written = ExportByExtension(path, *f.doc);
      return std::string(written ? "written" : "refused") + "|" +
             (messages.messages.empty() ? "" : messages.messages[0]);
    });
    // rfind from position 0 tests for a prefix; the system's own reason follows the bracket and is
    // left unchecked.
    EXPECT_EQ(answer.rfind("refused|Unable to write the file '" + path + "' (", 0), 0u) << answer;
    EXPECT_NE(answer.find("Any previous file of that name has been left unchanged."),
              std::string::npos);
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
  }
}

} // namespace
} // namespace tsx
