// The Draw menu's polygon tools, Insert Picture and Convert Text, and their toolbar.
#include "shell/main_window/subsystem_commands.h"

#include "drawing/groups/convert_text.h"
#include "drawing/shapes/picture_insert.h"
#include "drawing/shapes/polygon_tools.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tools_toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace tsx {

void AddPolygonPictureCommands(QMainWindow& window)
{
  QMenu* menu = MainMenuNamed(window, "DrawMenu", "D&raw");
  QToolBar* toolbar = MainToolbarNamed(window, "PolygonPictureToolbar", "Polygons and Pictures");
  if (!menu || !toolbar) return;
  const struct
  {
    const char* name;
    const char* caption;
    int16_t command;
    TAfxTool& tool;
    void (*setMenuItem)(void*);
  } tools[] = {
      {"DrawPolygon", "&Polygon", PolygonToolCommand, PolygonTool(), &SetPolygonToolMenuItem},
      {"DrawFreehand", "&Freehand", FreehandToolCommand, FreehandPolygonTool(),
       &SetFreehandToolMenuItem},
  };
  for (const auto& t : tools) {
    TAfxTool* tool = &t.tool;
    QAction* item =
        AddMenuCommand(*menu, t.name, t.caption, "", [tool] { MakeToolCurrent(*tool); });
    item->setCheckable(true);
    t.setMenuItem(item);
    QAction* button = toolbar->addAction(QString::fromLatin1(t.caption).remove('&'));
    const std::string buttonName = std::string(t.name) + "Button";
    button->setObjectName(QString::fromStdString(buttonName));
    button->setCheckable(true);
    QObject::connect(button, &QAction::triggered, button, [tool] { MakeToolCurrent(*tool); });
    RegisterToolbarButton(t.command, button, buttonName);
  }
  menu->addSeparator();
  AddMenuCommand(*menu, "DrawInsertPicture", "Insert &Picture...", "", [] {
    if (TAfxDocument* doc = ActiveDocument()) InsertPicture(*doc);
  });
  AddMenuCommand(*menu, "DrawConvertText", "Con&vert Text", "", [] { ConvertTextToOutlines(); });
}

} // namespace tsx
