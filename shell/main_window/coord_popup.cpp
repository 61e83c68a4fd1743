/*
 * Hangs a two-entry unit menu on the bar's button. The ticks are worked out from the bar each time
 * the menu opens, so a unit changed elsewhere needs no update here.
 */
#include "shell/main_window/coord_popup.h"

#include "shell/main_window/coords_bar.h"
#include "shell/main_window/popup_binding.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace tsx {

// BtnCoordRel must already exist, as it is dereferenced here.
QMenu* AttachCoordPopup(TCoordsBar& bar)
{
  auto* popup = new QMenu(&bar);
  popup->setObjectName("CoordPopup");
  QAction* inches = popup->addAction(QString());
  inches->setObjectName("CoordPopupIN");
  CopyMenuCommandWithCaption(*inches, "ViewCoordsIN");
  QAction* millimetres = popup->addAction(QString());
  millimetres->setObjectName("CoordPopupMM");
  CopyMenuCommandWithCaption(*millimetres, "ViewCoordsMM");
  QObject::connect(popup, &QMenu::aboutToShow, popup, [&bar, inches, millimetres] {
    inches->setChecked(!bar.Metric());
    millimetres->setChecked(bar.Metric());
  });
  bar.BtnCoordRel->setMenu(popup);
  bar.BtnCoordRel->setPopupMode(QToolButton::InstantPopup);
  return popup;
}

} // namespace tsx
