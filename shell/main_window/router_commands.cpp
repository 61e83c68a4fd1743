// The Route menu: Auto Route, Remove Track Routing, Optimize Nets, the Auto Optimize switch and
// the router's two option dialogs.
#include "framework/app/message_box.h"
#include "framework/app/routing_marks.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/nets/net_optimizer.h"
#include "router/document/route_session.h"
#include "router/router_errors.h"
#include "router/ui/route_options_dialogs.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/main_window/tools_toolbar.h"
#include "shell/options/general_options.h"

#include <QAction>
#include <QtGlobal>

namespace tsx {

namespace {

// The command boundary of the routing commands: Escape's abort is silent, any other failure is
// reported, and the routing-finished mark hands Escape back to the tools.
template <class F> void RoutingCommand(F command)
{
  TAfxDocument* document = ActiveDocument();
  if (!document) return;
  try {
    command(*document);
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    qWarning("Routing failed: %s", e.what());
    ShowMessageBox(*e.what() ? e.what() : "Automatic routing failed", mkError, mbCancel);
  }
  RoutingFinished = true;
}

} // namespace

void AddRouterCommands(QMainWindow&)
{
  SetCommandHandler("DesignToolsAutoRoute", [] {
    RoutingCommand([](TAfxDocument& document) {
      MakeToolCurrent(SelectTool());
      AutoRouteDocument(document, false);
    });
  });
  SetCommandHandler("DesignToolsDeRoute", [] {
    RoutingCommand([](TAfxDocument& document) {
      if (HasSnapshot(document.SnapshotBuffer)) DeRouteCommand(document);
    });
  });
  SetCommandHandler("ToolsNetsOptimize", [] {
    RoutingCommand([](TAfxDocument& document) {
      PcbDefaults().InfoMessages = GeneralOptions.InfoMsgs;
      OptimizeNets(document, false);
    });
  });
  SetCommandHandler("ToolsNetsAutoOptimize", [] { AutoOptimizeNets = !AutoOptimizeNets; });
  SetCommandHandler("OptionsAutoRoute", [] { OptionsAutoRouteCommand(); });
  SetCommandHandler("OptionsRuvirIruvi", [] { OptionsRuvirIruviCommand(); });
}

} // namespace tsx
