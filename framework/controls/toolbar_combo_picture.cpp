#include "framework/controls/toolbar_combo_picture.h"

#include <utility>

namespace tsx {

namespace {
QImage& Installed()
{
  // Never freed: an image must not outlive the application object.
  static auto* picture = new QImage;
  return *picture;
}
} // namespace

QImage SetToolbarComboPicture(QImage picture)
{
  return std::exchange(Installed(), std::move(picture));
}

const QImage& ToolbarComboPicture()
{
  return Installed();
}

} // namespace tsx
