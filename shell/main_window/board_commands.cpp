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

void AddBoardCommands(QMainWindow& window)
{
  InstallBoardServices();
  QMenu* menu = MainMenuNamed(window, "PcbMenu", "&PCB");
  const struct
  {
    const char* name;
    const char* caption;
    const char* shortcut;
    TAfxTool* tool;
    bool ticked; // the via tool shows nowhere that it is current
  } items[] = {
      {"ToolPad", "&Pad", "F6", &PadTool(), true},
      {"ToolBoard", "&VazarAdiro", "F7", &BoardTool(), true},
      {"DesignToolsAutoTrack", "&RuvirIruvi", "F8", &TrackAssistTool(), true},
      {"ToolVia", "V&ia", "", &ViaTool(), false},
  };
  for (const auto& item : items) {
    TAfxTool* tool = item.tool;
    QAction* action = AddMenuCommand(*menu, item.name, item.caption, item.shortcut,
                                     [tool] { MakeToolCurrentInView(*tool); });
    if (!item.ticked) continue;
    action->setCheckable(true);
    tool->MenuItem = action;
  }

  QToolBar* bar = MainToolbarNamed(window, "PcbToolbar", "PCB");
  const struct
  {
    int16_t command;
    const char* name;
    const char* caption;
    TAfxTool* tool;
  } buttons[] = {
      {PadToolButton, "BtnToolPad", "Pad Tool", &PadTool()},
      {BoardToolButton, "BtnToolBoard", "VazarAdiro Tool", &BoardTool()},
      {RuvirIruviToolButton, "BtnToolRuvirIruvi", "RuvirIruvi Tool", &TrackAssistTool()},
  };
  for (const auto& b : buttons) {
    QAction* action = bar->addAction(QString::fromLatin1(b.caption));
    action->setObjectName(b.name);
    action->setCheckable(true);
    TAfxTool* tool = b.tool;
    QObject::connect(action, &QAction::triggered, action, [tool] { MakeToolCurrentInView(*tool); });
    RegisterToolbarButton(b.command, action, b.name);
  }
}

} // namespace tsx
