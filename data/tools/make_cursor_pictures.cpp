// Draws the program's cursor pictures from their sources: every name.svg of the folder is a
// 32 x 32 drawing whose root element names its hot spot (data-hot-spot="x y", inside the
// drawing), and becomes name.png with that hot spot kept in it. A source that is misnamed, of
// another size, without a sound hot spot or that cannot be drawn stops the tool with its name
// and nothing written.
//
// The pictures are black, white and clear, as cursors are.
//
// make_cursor_pictures CURSOR_DIR OUT_DIR
#include "data/tools/picture_tool.h"
#include "framework/controls/cursor_picture_format.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

using namespace tsx;
using namespace tsx::tools;

namespace {

// The hot spot the root element names.
QPoint ReadHotSpot(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path + " cannot be read");
  QXmlStreamReader xml(&file);
  while (!xml.atEnd() && !xml.isStartElement())
    xml.readNext();
  if (!xml.isStartElement() || xml.name() != QLatin1String("svg")) Fail(path + " is no drawing");
  static const QRegularExpression pair(R"(^\s*(\d{1,2})\s+(\d{1,2})\s*$)");
  const QRegularExpressionMatch m = pair.match(xml.attributes().value("data-hot-spot").toString());
  if (!m.hasMatch()) Fail(path + " names no hot spot (data-hot-spot=\"x y\" on its root)");
  const QPoint spot(m.captured(1).toInt(), m.captured(2).toInt());
  if (!QRect(QPoint(0, 0), CursorPictureSize).contains(spot))
    Fail(path + ": the hot spot lies outside the drawing");
  return spot;
}

// A cursor is black, white and clear: each pixel of the drawing, edges softened by the renderer
// included, takes the nearest of the three, so that the figure stays sharp on any background.
QImage Rounded(const QImage& drawn)
{
  QImage out(drawn.size(), QImage::Format_ARGB32);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb p = drawn.pixel(x, y);
      out.setPixel(x, y,
                   qAlpha(p) < 128 ? qRgba(0, 0, 0, 0)
                                   : (qGray(p) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)));
    }
  return out;
}

QImage DrawCursor(const QString& path)
{
  QImage image = Rounded(DrawSource(path, CursorPictureSize));
  const QPoint spot = ReadHotSpot(path);
  image.setText(CursorHotSpotKey, QString("%1 %2").arg(spot.x()).arg(spot.y()));
  return image;
}

} // namespace

int main(int argc, char** argv)
{
  return RunPictureTool("make_cursor_pictures", "CURSOR_DIR", argc, argv, [](const QDir& dir) {
    const QStringList files = dir.entryList({"*.svg"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) Fail(dir.path() + " holds no cursor sources");
    static const QRegularExpression name(R"(^[a-z]+\.svg$)");
    TPictures pictures;
    for (const QString& file : files) {
      if (!name.match(file).hasMatch()) Fail(file + " is not named name.svg (lower-case letters)");
      pictures.emplace_back(QString(file).replace(".svg", ".png"), DrawCursor(dir.filePath(file)));
    }
    return pictures;
  });
}
