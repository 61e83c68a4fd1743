/*
 * Turns tooltips on and off by swallowing tooltip events in one application-wide filter, which
 * reads a shared flag at each event.
 */
#include "shell/main_window/tooltip_switch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace tsx {

namespace {

bool Shown = true;

class TToolTipFilter : public QObject
{
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override
  {
    if (e->type() == QEvent::ToolTip && !Shown) return true;
    return QObject::eventFilter(watched, e);
  }
};

void InstallFilter()
{
  // Becomes null when the application destroys the filter, so a later application gets a new one.
  static QPointer<QObject> filter;
  QCoreApplication* app = QCoreApplication::instance();
  if (filter || !app) return;
  filter = new TToolTipFilter(app);
  app->installEventFilter(filter);
}

} // namespace

void SetToolTipsShown(bool shown)
{
  Shown = shown;
  InstallFilter();
}

bool ToolTipsShown()
{
  return Shown;
}

} // namespace tsx
