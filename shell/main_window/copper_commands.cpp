// The PCB menu's and toolbar's track and net tools, the track tool's angle modes and the Lock Nets
// switch, and what net connections ask of the program: the views' Nets switch, the documents'
// nets-changed mark and the Edit Net dialog.
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_display_service.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/net_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/track_tool.h"
#include "pcb/copper/ui/net_dialog.h"
#include "shell/document/tdocument.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/angle_mode_menu.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/selection_commands.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/main_window/tools_toolbar.h"
#include "shell/options/general_options.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <algorithm>

namespace tsx {

namespace {

class TShellNetDisplay : public TNetDisplayService
{
public:
  bool ShowsNets(const TAfxDocumentView& view) override
  {
    const auto* v = dynamic_cast<const TDocumentView*>(&view);
    return !v || v->ShowNets;
  }
  void SetShowsNets(TAfxDocumentView& view, bool on) override
  {
    if (auto* v = dynamic_cast<TDocumentView*>(&view)) v->ShowNets = on;
  }
  void NetsChanged(TAfxDocument& document) override
  {
    if (auto* d = dynamic_cast<TDocument*>(&document)) d->NetsNeedOptimising = true;
  }
  void ShowNetDialog() override { tsx::ShowNetDialog(); }
};

// Needs a document window, as the tool commands of the Layout menu do.
void MakeToolCurrentInView(TAfxTool& tool)
{
  if (!ActiveDocumentView()) return;
  // The track tool tells of a full track only while information messages are on.
  PcbDefaults().InfoMessages = GeneralOptions.InfoMsgs;
  MakeToolCurrent(tool);
}

} // namespace

bool SelectionHoldsNet()
{
  const TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return false;
  return std::any_of(view->Selection.begin(), view->Selection.end(),
                     [](TAfxDocumentObj* o) { return dynamic_cast<TNetObj*>(o) != nullptr; });
}

void AddCopperCommands(QMainWindow&)
{
  InstallNetDisplayService(std::make_unique<TShellNetDisplay>());
  TrackTool().MenuItem =
      SetCommandHandler("ToolCopperTrack", [] { MakeToolCurrentInView(TrackTool()); });
  ConnectAngleModeMenu("DesignLayoutMode", {"LayoutModeAnyAngle", "LayoutMode45", "LayoutMode90"},
                       TrackTool(), [] { MakeToolCurrentInView(TrackTool()); });
  NetTool().MenuItem =
      SetCommandHandler("ToolsNetsInsert", [] { MakeToolCurrentInView(NetTool()); });
  SetCommandHandler("ToolsNetsLock", [] {
    TAfxDocumentView* view = ActiveDocumentView();
    if (view) view->DrawSelectionHandles(); // hollow or solid: drawn again below
    PcbDefaults().NetsLocked = !PcbDefaults().NetsLocked;
    if (view) view->DrawSelectionHandles();
  });
  SetCommandHandler("ToolsNetsConvertToTrack", ConvertToTrackCommand);
}

} // namespace tsx
