// The Draw menu's polygon tools, Insert Picture and Convert Text, and their toolbar.
#include "shell/main_window/subsystem_commands.h"

#include "drawing/groups/convert_text.h"
#include "drawing/shapes/picture_insert.h"
#include "drawing/shapes/polygon_tools.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tools_toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace tsx {

// Gives the two polygon tools and Insert Picture their command handlers. Each tool is also handed
// the menu item that SetCommandHandler returns for it.
void AddPolygonPictureCommands(QMainWindow&)
{
  const struct
  {
    const char* name;
    TAfxTool& tool;
    void (*setMenuItem)(void*);
  } tools[] = {
      {"ToolPolygon", PolygonTool(), &SetPolygonToolMenuItem},
      {"ToolFreehand", FreehandPolygonTool(), &SetFreehandToolMenuItem},
  };
  // The handler captures the address of the tool itself, not of the table's entry, since the local
  // table is gone once this function returns.
  for (const auto& t : tools)
    t.setMenuItem(SetCommandHandler(t.name, [tool = &t.tool] { MakeToolCurrent(*tool); }));
  // Does nothing without an active document.
  SetCommandHandler("InsertPicture", [] {
    if (TAfxDocument* doc = ActiveDocument()) InsertPicture(*doc);
  });
}

} // namespace tsx
