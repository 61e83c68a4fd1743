// The PCB menu's and toolbar's pad, via, VazarAdiro and RuvirIruvi tools, and what those objects
// ask of the program: the co-ordinate unit of the board caption, the pads switch of a view, the
// Edit VazarAdiro dialog and the bill of materials rebuilt after a board is placed.
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/board_tool.h"
#include "pcb/copper/pad_tool.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "pcb/copper/ruviriruvi_tool.h"
#include "pcb/copper/ui/board_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/main_window/tools_toolbar.h"
#include "shell/options/editing_options.h"
#include "shell/services/bom_services.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace tsx {

namespace {

// Needs a document window, as the tool commands of the Layout menu do.
void MakeToolCurrentInView(TAfxTool& tool)
{
  if (ActiveDocumentView()) MakeToolCurrent(tool);
}

// A tool's menu item is ticked and its toolbar button pressed while it is current.
void ShowPcbToolMarks(TAfxTool& tool, bool current)
{
  if (auto* item = static_cast<QAction*>(tool.MenuItem)) item->setChecked(current);
  if (tool.ToolbarCommand != -1) SetButtonDown(FindToolbarItem(tool.ToolbarCommand), current);
}

void InstallBoardServices()
{
  SetCoordMetricQuery([] { return EditingOptions.CoordMetric == MillimetreCoordinates; });
  SetShowPadsQuery([](const TAfxDocumentView& view) {
    const auto* v = dynamic_cast<const TDocumentView*>(&view);
    return !v || v->ShowPads;
  });
  SetBoardDialogHandler([] { ShowBoardDialog(); });
  SetBillRefreshHandler([](TAfxDocument& doc) { BomServices().RefreshBillOfMaterials(doc); });
  SetPcbToolMarkHandler(ShowPcbToolMarks);
}

} // namespace

void AddBoardCommands(QMainWindow&)
{
  InstallBoardServices();
  const struct
  {
    const char* name;
    TAfxTool* tool;
    bool ticked; // the via tool shows nowhere that it is current
  } items[] = {
      {"ToolPad", &PadTool(), true},
      {"ToolBoard", &BoardTool(), true},
      {"DesignToolsAutoTrack", &TrackAssistTool(), true},
      {"ToolVia", &ViaTool(), false},
  };
  for (const auto& item : items) {
    TAfxTool* tool = item.tool;
    QAction* action = SetCommandHandler(item.name, [tool] { MakeToolCurrentInView(*tool); });
    if (!item.ticked || !action) continue;
    tool->MenuItem = action;
  }
}

} // namespace tsx
