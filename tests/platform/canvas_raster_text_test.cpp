// Texts drawn through the raster canvas's kept pixel runs are the pixels a painter draws, at
// every quarter turn, through the clip, and again from the cache; texts larger than the target
// are drawn into the clip without a mask of their whole size.
#include "platform/canvas_raster.h"
#include "platform/metafile_player.h"
#include "platform/metafile_records.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace tsx {
namespace {

QImage PainterText(const QString& text, int em, int escapement, QPoint at, QRect clip)
{
  QImage image(160, 160, QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font("Liberation Sans");
  font.setStyleStrategy(QFont::NoAntialias);
  font.setPixelSize(em);
  QPainter p(&image);
  p.setClipRect(clip);
  p.translate(at);
  p.rotate(-escapement / 10.0);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(0, QFontMetrics(font).ascent(), text);
  return image;
}

TEST(RasterCanvasTextTest, KeptTextPixelsAreThePaintersPixels)
{
  const struct
  {
    int escapement;
    QRect clip;
    int em = 17;
  } cases[] = {
      {0, {0, 0, 160, 160}},
      {2700, {0, 0, 160, 160}},
      {1800, {0, 0, 160, 160}},
      {900, {0, 0, 160, 160}},
      {0, {75, 82, 30, 8}},
      // Larger than the image: drawn into the clip, not kept.
      {0, {0, 0, 160, 160}, 150},
      {450, {0, 0, 160, 160}, 400},
  };
  for (const auto& c : cases) {
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(std::to_string(c.escapement) + " em " + std::to_string(c.em) +
                   (round ? " from the cache" : " first"));
      QImage image(160, 160, QImage::Format_RGB32);
      image.fill(Qt::white);
      TRasterCanvas canvas(image);
      TFont font;
      font.name = "Arial";
      font.height = -c.em;
      font.escapement = c.escapement;
      canvas.SetFont(font);
      canvas.SetBkMode(bkTransparent);
      canvas.SetClipRect({c.clip.left(), c.clip.top(), c.clip.right() + 1, c.clip.bottom() + 1});
      canvas.TextOut(80, 80, "Wiggly 9");
      const QImage expected = PainterText("Wiggly 9", c.em, c.escapement, {80, 80}, c.clip);
      EXPECT_NE(expected, PainterText("", c.em, c.escapement, {80, 80}, c.clip))
          << "ink to compare";
      EXPECT_EQ(image, expected);
    }
  }
}

TEST(RasterCanvasTextTest, OnlyTextsThatCouldShowWholeInTheTargetKeepAMask)
{
  QFont font("Liberation Sans");
  font.setPixelSize(12000); // the tallest font the canvas makes
  const QRect box = TextMaskBox(QFontMetrics(font), "Wide text here", 0, 0, 450);
  EXPECT_GT(int64_t(box.width()) * box.height(), int64_t(1) << 32) << "a mask of 4 GB and more";
  EXPECT_FALSE(TextMaskFits(box.size(), {64, 64}));
  EXPECT_FALSE(TextMaskFits(box.size(), {4000, 3000}));
  font.setPixelSize(17);
  EXPECT_TRUE(
      TextMaskFits(TextMaskBox(QFontMetrics(font), "Wide text here", 0, 0, 450).size(), {64, 64}))
      << "a page's text is kept even where it crosses the target's edge";
}

// A picture's metafile whose font is as tall as the format allows, painted into a thumbnail:
// in a child process whose address space allows little more than it already holds, so a mask
// the size of the whole text would end the child.
TEST(RasterCanvasTextTest, AHugeFontPaintsIntoASmallImageWithinLittleMemory)
{
  // Fonts of the largest height a record holds, "Arial", turned by the escapement.
  const auto font = [](uint16_t escapement) {
    return TMetaRecord{
        wmfCreateFontIndirect,
        {0x7FFF, 0, escapement, 0, 400, 0, 0, 0, 0, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'}};
  };
  // "IIII..." at (-1200, -5000): upright, the first stem covers the whole image.
  const std::string text = "IIIIIIIIIIIIII";
  TMetaRecord out{wmfTextOut, {uint16_t(text.size())}};
  for (size_t i = 0; i < text.size(); i += 2)
    out.params.push_back(uint16_t(uint8_t(text[i]) | uint8_t(text[i + 1]) << 8));
  out.params.insert(out.params.end(), {uint16_t(-5000), uint16_t(-1200)}); // y, x
  const std::vector<TMetaRecord> records = {
      {wmfSetBkMode, {wmfTransparent}}, font(450), {wmfSelectObject, {0}}, out, font(0),
      {wmfSelectObject, {1}},           out,
  };
  TMetafileContents metafile;
  metafile.records = records;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    alarm(120); // a hang ends the child too
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    const rlim_t headroom = rlim_t(512) << 20;
    const rlimit limit{rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + headroom, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    TRasterCanvas canvas(image);
    try {
      PlayMetafile(metafile, canvas, {0, 0, 64, 64});
    } catch (...) {
      _exit(3);
    }
    bool ink = false;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ink = ink || image.pixel(x, y) != qRgb(255, 255, 255);
    _exit(ink ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the metafile was refused; 4: nothing was drawn";
}

} // namespace
} // namespace tsx
