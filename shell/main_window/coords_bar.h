#pragma once
// The co-ordinates bar: the pointer's position in document units shown in millimetres or inches,
// absolute and relative to the last reference point, with the unit button (which drops down the
// unit pop-up, coord_popup.h) and the origin button.
#include "platform/types.h"

#include <QToolBar>

#include <string>

class QLabel;
class QToolButton;

namespace tsx {

// x, a comma and y: tenths of a millimetre as "-1.2", or hundredths of an inch as "-0.05".
std::string CoordinateText(TPoint point, bool metric);

class TCoordsBar : public QToolBar
{
  Q_OBJECT
public:
  explicit TCoordsBar(QWidget* parent = nullptr);

  void SetCoordinateUnits(bool metric);
  void ShowPointerPosition(TPoint point);
  // Shows the last pointer position again against the new reference.
  void SetReferencePoint(TPoint point);
  // The absolute co-ordinates in red while the pointer is snapped onto a connection point, else
  // in the button-text colour.
  void ShowSnapIndicator(bool snapped);
  bool Metric() const { return metric_; }

  QToolButton* BtnOrigin;
  QToolButton* BtnCoordRel;
  QLabel* LblStatusBarCoords;
  QLabel* LblStatusBarRel;

private:
  bool metric_ = false;
  TPoint absolute_{0, 0};
  TPoint reference_{0, 0};
};

} // namespace tsx
