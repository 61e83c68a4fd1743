/*
 * Draws the embedded SVG pictures into pixmaps, one per picture for the whole run, and builds the
 * framed product picture from one of them. The accessors share Render() and hand out references to
 * function-local statics.
 */
#include "shell/presentation/presentation_pictures.h"

#include "framework/app/form_placement.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace tsx {

namespace {

// The area the framed picture takes: the picture and 2 pixels of frame on each side.
constexpr int FramedWidth = ProductPictureWidth + 4, FramedHeight = ProductPictureHeight + 4;

// The pixmap takes the SVG's own default size. An invalid source gives a null pixmap, and as the
// accessors keep whatever comes back, a failed picture is not tried again.
QPixmap Render(const char* resource)
{
  QSvgRenderer svg{QString::fromLatin1(resource)};
  if (!svg.isValid()) {
    qWarning("The picture %s cannot be drawn", resource);
    return {};
  }
  QPixmap pixmap(svg.defaultSize());
  // A new pixmap's content is undefined, so it is cleared before drawing; transparent parts of the
  // picture then show the window behind.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

} // namespace

const QPixmap& ProductPicture()
{
  // Drawn at the first call, not at program start, because a QPixmap needs the application object
  // to exist.
  static const QPixmap picture = Render(":/pictures/product.svg");
  return picture;
}

const QPixmap& ProgramIcon()
{
  static const QPixmap picture = Render(":/pictures/program_icon.svg");
  return picture;
}

const QPixmap& TipPicture()
{
  static const QPixmap picture = Render(":/pictures/tip_bulb.svg");
  return picture;
}

TFramedProductPicture::TFramedProductPicture(QWidget* parent) : QWidget(parent)
{
  setFixedSize(FramedWidth, FramedHeight);
  s2 = new QFrame(this);
  s2->setObjectName("s2");
  s2->setFrameShape(QFrame::Box);
  s2->setFrameShadow(QFrame::Sunken);
  // The picture lies inside its frame, so that nothing else can come between them.
  img1 = new QLabel(s2);
  img1->setObjectName("img1");
  img1->setPixmap(ProductPicture());
  img1->setScaledContents(true);
  const TFramedRects placed =
      CentreFramedRects({2, 2, 2 + ProductPictureWidth, 2 + ProductPictureHeight}, FramedWidth,
                        FramedHeight);
  s2->setGeometry(placed.frame.left, placed.frame.top, placed.frame.Width(), placed.frame.Height());
  // The rectangles share one origin, but the label is a child of the frame, so the frame's corner
  // is subtracted: picture at 2 and frame at 0 give 2.
  img1->setGeometry(placed.control.left - placed.frame.left, placed.control.top - placed.frame.top,
                    placed.control.Width(), placed.control.Height());
}

} // namespace tsx
