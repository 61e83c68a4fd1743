#pragma once
// What the build's picture tools share: the command line TOOL SOURCE_DIR OUT_DIR, a failure that
// stops the tool with its reason, SVG sources drawn one to one, and every picture drawn before
// the first is written.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tsx::tools {

// Pictures by the file name they are written under.
using TPictures = std::vector<std::pair<QString, QImage>>;

[[noreturn]] inline void Fail(const QString& text)
{
  throw std::runtime_error(text.toStdString());
}

inline void WritePicture(const QImage& image, const QString& path)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    Fail(path + " cannot be written");
}

// The source drawn one to one on a clear background; a source that cannot be read or is not of
// the size stops the tool with its name.
inline QImage DrawSource(const QString& path, QSize size)
{
  QSvgRenderer svg(path);
  if (!svg.isValid()) Fail(path + " is no drawing that can be read");
  if (svg.defaultSize() != size)
    Fail(QString("%1 is %2 x %3, not %4 x %5")
             .arg(path)
             .arg(svg.defaultSize().width())
             .arg(svg.defaultSize().height())
             .arg(size.width())
             .arg(size.height()));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The tool's exit code: 2 with the usage for a wrong command line, 1 with the reason when draw
// fails (nothing written then) or a picture cannot be written, else 0.
inline int RunPictureTool(const char* tool, const char* sourceDir, int argc, char** argv,
                          const std::function<TPictures(const QDir& sources)>& draw)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s %s OUT_DIR\n", tool, sourceDir);
    return 2;
  }
  try {
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    if (!sources.exists()) Fail(sources.path() + " is no folder");
    const TPictures pictures = draw(sources);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path())) Fail(out.path() + " cannot be made");
    for (const auto& [name, image] : pictures)
      WritePicture(image, out.filePath(name));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
  return 0;
}

} // namespace tsx::tools
