// Draws the toolbar glyph sheets from the glyph sources: every NNN_name.svg of the folder is
// glyph NNN, a 46 x 25 drawing that holds its small picture (19 x 17) at the left and its large
// picture (27 x 25) beside it, each drawn on its own pixel grid, so that both are rendered one to
// one. The disabled picture beside each normal one is made here, engraved in the button-shadow
// grey with a white highlight. Writes glyphs_small.png and glyphs_large.png; a source that is
// misnamed, out of range, doubled or cannot be drawn stops the tool with its name and nothing
// written.
//
// make_glyph_sheets GLYPH_DIR OUT_DIR
#include "data/tools/picture_tool.h"
#include "framework/controls/glyph_sheet_layout.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <map>
#include <string>

using namespace tsx;
using namespace tsx::tools;

namespace {

constexpr QSize SourceSize(46, 25);
constexpr QPoint LargeOrigin(19, 0);

struct TSheets
{
  QImage small, large;
};

// The classic engraved look: the picture's dark pixels (outlines and strong colours) in shadow
// grey, each with a white highlight one pixel down and right; light pixels and the background stay
// clear.
QImage DisabledPicture(const QImage& normal)
{
  QImage out(normal.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  auto ink = [&](int x, int y) {
    const QRgb p = normal.pixel(x, y);
    return qAlpha(p) >= 128 && qGray(p) <= 160;
  };
  for (int y = 0; y < normal.height(); ++y)
    for (int x = 0; x < normal.width(); ++x)
      if (ink(x, y) && x + 1 < out.width() && y + 1 < out.height())
        out.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
  for (int y = 0; y < normal.height(); ++y)
    for (int x = 0; x < normal.width(); ++x)
      if (ink(x, y)) out.setPixel(x, y, qRgb(128, 128, 128));
  return out;
}

void Place(QImage& sheet, const QImage& picture, int n, bool large)
{
  QPainter p(&sheet);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(GlyphCell(n, large).topLeft(), picture);
  p.drawImage(DisabledGlyphCell(n, large).topLeft(), DisabledPicture(picture));
}

TSheets DrawSheets(const QDir& dir)
{
  TSheets sheets{QImage(GlyphSheetSize(false), QImage::Format_ARGB32),
                 QImage(GlyphSheetSize(true), QImage::Format_ARGB32)};
  sheets.small.fill(Qt::transparent);
  sheets.large.fill(Qt::transparent);
  static const QRegularExpression name(R"(^(\d{3})_[a-z0-9_]+\.svg$)");
  std::map<int, QString> seen;
  const QStringList files = dir.entryList({"*.svg"}, QDir::Files, QDir::Name);
  if (files.isEmpty()) Fail(dir.path() + " holds no glyph sources");
  for (const QString& file : files) {
    const QRegularExpressionMatch m = name.match(file);
    if (!m.hasMatch()) Fail(file + " is not named NNN_name.svg");
    const int n = m.captured(1).toInt();
    if (n >= GlyphSheetCells)
      Fail(QString("%1: the sheets hold glyphs 0 to %2").arg(file).arg(GlyphSheetCells - 1));
    if (auto [at, fresh] = seen.emplace(n, file); !fresh)
      Fail(QString("%1 and %2 are both glyph %3").arg(at->second, file).arg(n));
    const QImage source = DrawSource(dir.filePath(file), SourceSize);
    Place(sheets.small, source.copy(QRect({0, 0}, GlyphCellSize(false))), n, false);
    Place(sheets.large, source.copy(QRect(LargeOrigin, GlyphCellSize(true))), n, true);
  }
  return sheets;
}

} // namespace

int main(int argc, char** argv)
{
  return RunPictureTool("make_glyph_sheets", "GLYPH_DIR", argc, argv, [](const QDir& sources) {
    const TSheets sheets = DrawSheets(sources);
    return TPictures{{"glyphs_small.png", sheets.small}, {"glyphs_large.png", sheets.large}};
  });
}
