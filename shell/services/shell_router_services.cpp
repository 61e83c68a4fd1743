/*
 * Connects the shell and the router through small adapters and callbacks that pass calls on to the
 * routing, net optimising and option loading functions. One install function registers them all.
 * The Escape poll is the one piece with logic of its own: it runs the event loop briefly, with an
 * application-wide filter that swallows input and notes whether Escape was pressed.
 */
#include "shell/services/shell_router_services.h"

#include "framework/app/routing_marks.h"
#include "pcb/copper/route_connection_service.h"
#include "pcb/nets/net_optimizer.h"
#include "platform/ini_file.h"
#include "router/document/route_session.h"
#include "router/options/router_options.h"
#include "shell/document/tdocument.h"
#include "shell/options/settings_loader.h"
#include "shell/services/router_services.h"
#include "shell/services/shell_conversion_progress.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tsx {

namespace {

class TShellRouterServices : public TRouterServices
{
public:
  // The tsx:: prefix is needed because this method hides the option of the same name.
  bool AutoOptimizeNets() override { return tsx::AutoOptimizeNets; }
  void RunOptimizeNets(TAfxDocument& document, bool silent) override
  {
    // The flag is cleared before the work, so if it is set again while OptimizeNets runs it stays
    // set. A document of another class has no such flag but is still optimised.
    if (auto* d = dynamic_cast<TDocument*>(&document)) d->NetsNeedOptimising = false;
    OptimizeNets(document, silent);
  }
};

class TShellRouteConnection : public TRouteConnectionService
{
public:
  void RouteRuvirIruvi(TAfxDocument& document, TNetObj& net) override
  {
    // Without tsx:: this call would find the method itself and recurse without end.
    tsx::RouteRuvirIruvi(document, net);
  }
};

// While a search polls, input goes through the event loop but only Escape is acted on: every
// other key and mouse event is swallowed, so that no command starts inside a routing.
class TEscapeWatch : public QObject
{
public:
  bool polling = false;
  bool escaped = false;
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (!polling) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) escaped = true;
      return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return false;
    }
  }
};

// The filter is made on the first call that finds an application, belongs to it and is reused
// later. With no application the answer is false and nothing is created.
bool PollEscape()
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  static TEscapeWatch* watch = [app] {
    auto* w = new TEscapeWatch;
    w->setParent(app);
    app->installEventFilter(w);
    return w;
  }();
  // Cleared for each poll, so an Escape is reported by the call that saw it and not again by the
  // next.
  watch->escaped = false;
  watch->polling = true;
  QCoreApplication::processEvents();
  watch->polling = false;
  return watch->escaped;
}

} // namespace

void InstallShellRouterServices()
{
  InstallRouterServices(std::make_unique<TShellRouterServices>());
  InstallRouteConnectionService(std::make_unique<TShellRouteConnection>());
  SetEscapePoll(PollEscape);
  InstallShellConversionProgress();
  SetSettingsReader(RouterOptionsReader, [](TIniFile& ini) { LoadAutoRouteOptions(ini); });
  SetSettingsReader(RuvirIruviReader, [](TIniFile& ini) { LoadRuvirIruviOptions(ini); });
}

} // namespace tsx
