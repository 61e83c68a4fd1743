#pragma once
// The pictures the program presents itself with (the product picture of the splash window, the
// about box and the support window, the program icon and the tip window's bulb), drawn from the
// SVG sources under data/pictures that the program embeds, and the framed picture those windows
// share.
#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;

namespace tsx {

constexpr int ProductPictureWidth = 69, ProductPictureHeight = 165;
constexpr int ProgramIconSize = 32;

// Each drawn once; a picture that cannot be drawn is empty (and logged), never a failure.
const QPixmap& ProductPicture();
const QPixmap& ProgramIcon();
const QPixmap& TipPicture();

// The product picture `img1` inside its frame `s2`, 2 pixels in from the frame on every side.
class TFramedProductPicture : public QWidget
{
public:
  explicit TFramedProductPicture(QWidget* parent);

  QLabel* img1;
  QFrame* s2;
};

} // namespace tsx
