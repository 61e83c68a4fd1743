// The program's cursors as the views show them: each id its own picture from data/cursors, the
// hot spot where the source names it, and every picture drawn in the one black-on-white style.
#include "framework/controls/app_cursors.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace tsx {
namespace {

// Both ends are included, which makes 19 ids.
constexpr int FirstId = 1001, LastId = 1019;

// The picture as bytes that a set can compare. Converting to one format first makes equal pictures
// give equal bytes.
QByteArray Pixels(const QCursor& c)
{
  const QImage image = c.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  // Copies the bytes, as the image ends with this function. Four bytes a pixel leave no padding at
  // the row ends that could differ.
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
}

// The hot spot the source of a cursor resource names on its root element.
QPoint SourceHotSpot(const char* resource)
{
  QFile file(QString(TSX_CURSOR_SOURCES) + "/" + QString(resource).toLower() + ".svg");
  // A missing file and a missing attribute both give (-1, -1), which no real hot spot equals, so
  // the comparison fails instead of passing by chance.
  if (!file.open(QIODevice::ReadOnly)) return {-1, -1};
  static const QRegularExpression spot(R"re(<svg[^>]*\sdata-hot-spot="(\d+) (\d+)")re");
  const QRegularExpressionMatch m = spot.match(QString::fromUtf8(file.readAll()));
  return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

// The smallest rectangle round the pixels that show.
QRect Drawn(const QImage& image)
{
  // Starts as a null rectangle and stays one when no pixel shows, which the test of CNONE relies
  // on.
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) r |= QRect(x, y, 1, 1);
  return r;
}

class AppCursorsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // Loaded twice on purpose: a repeated load must leave the cursors as they should be.
    LoadAppCursors();
    LoadAppCursors();
  }
};

TEST_F(AppCursorsTest, EveryIdShowsItsOwnPictureAndTheZoomIdsShareOne)
{
  std::set<QByteArray> pictures;
  for (int id = FirstId; id <= LastId; ++id) {
    SCOPED_TRACE(id);
    const QCursor c = AppCursor(id);
    ASSERT_EQ(c.shape(), Qt::BitmapCursor) << "a picture of its own, not the arrow";
    EXPECT_EQ(c.pixmap().size(), QSize(32, 32));
    pictures.insert(Pixels(c));
  }
  // 19 ids less the 2 that repeat the picture of 1001.
  EXPECT_EQ(pictures.size(), 17u) << "1001 to 1003 share the zoom picture; the rest all differ";
  for (int id : {1002, 1003}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Pixels(AppCursor(id)), Pixels(AppCursor(1001)));
    EXPECT_EQ(AppCursor(id).hotSpot(), AppCursor(1001).hotSpot());
  }
  // Ids just outside the range fall back to the arrow.
  EXPECT_EQ(AppCursor(FirstId - 1).shape(), Qt::ArrowCursor);
  EXPECT_EQ(AppCursor(LastId + 1).shape(), Qt::ArrowCursor);
}

TEST_F(AppCursorsTest, TheHotSpotIsWhereTheSourceNamesItAndOnTheFigure)
{
  // Goes through the table and not the ids, because the resource name is needed to find the
  // source.
  for (const TAppCursorEntry& e : AppCursorTable) {
    SCOPED_TRACE(std::to_string(e.id) + " " + e.resource);
    const QCursor c = AppCursor(e.id);
    EXPECT_EQ(c.hotSpot(), SourceHotSpot(e.resource));
    const QRect drawn = Drawn(c.pixmap().toImage());
    if (std::string(e.resource) == "CNONE")
      EXPECT_TRUE(drawn.isNull()) << "no cursor: the tool's own mark shows the position";
    else
      EXPECT_TRUE(drawn.contains(c.hotSpot())) << "the hot spot points into the figure";
  }
}

TEST_F(AppCursorsTest, EveryFigureIsBlackEdgedWithWhiteSoItShowsOnAnyBackground)
{
  for (const TAppCursorEntry& e : AppCursorTable) {
    SCOPED_TRACE(e.resource);
    const QImage image = AppCursor(e.id).pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    int black = 0, white = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        // A clear pixel has no visible colour and is left out of all three counts.
        if (qAlpha(p) == 0) continue;
        // Each comparison adds 0 or 1. qRgb stands for a fully opaque colour, so a
        // half-transparent black pixel counts as other and soft edges are caught too.
        black += p == qRgb(0, 0, 0);
        white += p == qRgb(255, 255, 255);
        other += p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255);
      }
    EXPECT_EQ(other, 0) << "every pixel is clear, black or white, as sharp on light as on dark";
    // CNONE draws nothing, so the least counts below cannot apply to it.
    if (std::string(e.resource) == "CNONE") continue;
    EXPECT_GE(black, 20);
    // Enough white to show that the black figure has its edging, without which it would vanish on
    // a dark background.
    EXPECT_GE(white, 20);
  }
}

} // namespace
} // namespace tsx
