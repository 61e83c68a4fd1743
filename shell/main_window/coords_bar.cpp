/*
 * Converts document units to text and keeps two labels in step with three stored values: the unit,
 * the last pointer position and the reference point. A change to one of them ends in
 * ShowPointerPosition, which rewrites both labels from all three. The snap colour is set apart
 * from the text, so moving the pointer doesn't reset it.
 */
#include "shell/main_window/coords_bar.h"

#include "platform/muldiv.h"
#include "shell/main_window/coord_popup.h"
#include "shell/resources/toolbar_glyphs.h"

#include <QLabel>
#include <QToolButton>

#include <cstdlib>

namespace tsx {

namespace {
// A value in tenths or hundredths written with that many fraction digits.
std::string Scaled(int32_t value, int digits)
{
  const int32_t unit = digits == 1 ? 10 : 100;
  const int32_t magnitude = std::abs(value);
  std::string fraction = std::to_string(magnitude % unit);
  // Pads to the full digit count: -5 with two digits gives "5", then "05", and so "-0.05". The
  // sign is added by hand because -5 / 100 is 0 and would lose it.
  fraction.insert(0, size_t(digits) - fraction.size(), '0');
  return (value < 0 ? "-" : "") + std::to_string(magnitude / unit) + "." + fraction;
}

// Millimetres go through tenths, inches through hundredths: 36 units give 10, shown as "1.0", and
// 1142 units give 125, shown as "1.25".
std::string Value(int32_t v, bool metric)
{
  return metric ? Scaled(MulDiv(v, 10, 36), 1) : Scaled(MulDiv(v, 125, 1142), 2);
}
} // namespace

std::string CoordinateText(TPoint point, bool metric)
{
  return Value(point.x, metric) + "," + Value(point.y, metric);
}

TCoordsBar::TCoordsBar(QWidget* parent) : QToolBar(parent)
{
  setObjectName("CoordsBar");
  setWindowTitle("Co-ordinates");
  BtnOrigin = new QToolButton(this);
  BtnOrigin->setObjectName("BtnOrigin");
  BtnOrigin->setText("+");
  SetButtonGlyph(*BtnOrigin, OriginGlyph);
  BtnCoordRel = new QToolButton(this);
  BtnCoordRel->setObjectName("BtnCoordRel");
  // Needs BtnCoordRel made above.
  AttachCoordPopup(*this);
  LblStatusBarCoords = new QLabel(this);
  LblStatusBarCoords->setObjectName("LblStatusBarCoords");
  LblStatusBarCoords->setMinimumWidth(110);
  LblStatusBarRel = new QLabel(this);
  LblStatusBarRel->setObjectName("LblStatusBarRel");
  LblStatusBarRel->setMinimumWidth(110);
  addWidget(BtnOrigin);
  addWidget(BtnCoordRel);
  addWidget(LblStatusBarCoords);
  addWidget(LblStatusBarRel);
  // Writes to both labels, so it has to follow their creation.
  SetCoordinateUnits(false);
  ShowPointerPosition({0, 0});
}

void TCoordsBar::SetCoordinateUnits(bool metric)
{
  metric_ = metric;
  const QString unit = metric ? "mm" : "inches";
  LblStatusBarCoords->setToolTip("Absolute Co-ordinates (" + unit + ")");
  LblStatusBarCoords->setStatusTip("Shows the cursor co-ordinates");
  LblStatusBarRel->setToolTip("Relative Co-ordinates (" + unit + ")");
  LblStatusBarRel->setStatusTip("Shows co-ordinates relative to last point");
  BtnCoordRel->setText(metric ? "mm" : "in");
  ShowPointerPosition(absolute_);
}

void TCoordsBar::ShowPointerPosition(TPoint point)
{
  absolute_ = point;
  LblStatusBarCoords->setText(QString::fromStdString(CoordinateText(point, metric_)));
  // Subtracted in document units, before conversion, so that the difference isn't taken between
  // two already shortened values.
  const TPoint relative{point.x - reference_.x, point.y - reference_.y};
  LblStatusBarRel->setText(QString::fromStdString(CoordinateText(relative, metric_)));
}

void TCoordsBar::SetReferencePoint(TPoint point)
{
  reference_ = point;
  ShowPointerPosition(absolute_);
}

void TCoordsBar::ShowSnapIndicator(bool snapped)
{
  QPalette palette = LblStatusBarCoords->palette();
  // The normal colour comes from the bar's palette, since the label's own may still hold the red.
  palette.setColor(QPalette::WindowText,
                   snapped ? QColor(Qt::red) : this->palette().color(QPalette::ButtonText));
  LblStatusBarCoords->setPalette(palette);
}

} // namespace tsx
