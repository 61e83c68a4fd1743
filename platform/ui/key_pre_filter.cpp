/*
 * A filter object on the application hands key events that come from the window system and are
 * aimed at a window to one static callback, whose answer decides whether Qt drops them.
 */
#include "platform/ui/key_pre_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace tsx {

namespace {
TKeyPreFilter& Callback()
{
  static TKeyPreFilter f;
  return f;
}

class TKeyFilterObject : public QObject
{
public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Only a QWindow answers true to isWindowType, which makes the cast below valid.
    if (!event->spontaneous() || !watched->isWindowType() || !Callback()) return false;
    // The copy keeps the function alive if it replaces itself while running.
    const TKeyPreFilter callback = Callback();
    return callback(static_cast<QWindow*>(watched), static_cast<QKeyEvent*>(event));
  }
};

void EnsureInstalled()
{
  static QPointer<TKeyFilterObject> installed;
  QCoreApplication* app = QCoreApplication::instance();
  if (installed || !app) return;
  // Owned by the application object and gone with it.
  installed = new TKeyFilterObject(app);
  app->installEventFilter(installed);
}
} // namespace

TKeyPreFilter SetKeyPreFilter(TKeyPreFilter filter)
{
  std::swap(Callback(), filter);
  EnsureInstalled();
  return filter;
}

} // namespace tsx
