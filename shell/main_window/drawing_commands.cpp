#include "shell/main_window/subsystem_commands.h"

#include "drawing/shapes/drawing_tool_display.h"
#include "drawing/shapes/shape_tools.h"
#include "drawing/shapes/style_settings.h"
#include "drawing/shapes/ui/fill_style_dialog.h"
#include "drawing/shapes/ui/line_style_dialog.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/password_dialogs.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tools_toolbar.h"
#include "shell/options/general_options.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace tsx {

namespace {

// The dialogs show the information message as the general options stand when they run.
template <class F> void WithInfoMessages(F&& command)
{
  ShapeStyleState().InfoMessages = GeneralOptions.InfoMsgs;
  command();
}

// Ticks a drawing tool's menu entry (a QAction of this window) and presses its button. An entry
// of a window that is gone is never touched: it is looked for among the live ones first.
void InstallToolDisplay(QMainWindow& window)
{
  QPointer<QMainWindow> owner(&window);
  SetDrawingToolDisplay({
      [owner](void* item, bool checked) {
        if (!owner) return;
        for (QAction* a : owner->findChildren<QAction*>())
          if (a == item) {
            a->setChecked(checked);
            return;
          }
      },
      [](int16_t command, bool down) {
        if (QAction* a = FindToolbarItem(command)) SetButtonDown(a, down);
      },
  });
}

struct TShapeToolCommand
{
  const char* item;
  TAfxShapeTool& (*tool)();
  void (*setMenuItem)(void*);
};

const TShapeToolCommand ShapeToolCommands[] = {
    {"ToolLine", []() -> TAfxShapeTool& { return LineTool(); },
     SetLineToolMenuItem},
    {"ToolRectangle", []() -> TAfxShapeTool& { return RectangleTool(); }, SetRectangleToolMenuItem},
    {"ToolEllipse", []() -> TAfxShapeTool& { return EllipseTool(); }, SetEllipseToolMenuItem},
    {"ToolArc", []() -> TAfxShapeTool& { return ArcTool(); },
     SetArcToolMenuItem},
    {"ToolChord", []() -> TAfxShapeTool& { return ChordTool(); },
     SetChordToolMenuItem},
};

} // namespace

void AddDrawingCommands(QMainWindow& window)
{
  InstallToolDisplay(window);
  for (const TShapeToolCommand& c : ShapeToolCommands)
    c.setMenuItem(SetCommandHandler(c.item, [tool = c.tool] { MakeToolCurrent(tool()); }));
  SetCommandHandler("FormatLineStyle", [] { WithInfoMessages([] { ShowLineStyleDialog(); }); });
  SetCommandHandler("FormatFillStyle", [] { WithInfoMessages([] { ShowFillStyleDialog(); }); });
  SetCommandHandler("OptionsDefaultLine", [] { WithInfoMessages(EditDefaultLineStyle); });
  SetCommandHandler("OptionsDefaultFill", [] { WithInfoMessages(EditDefaultFillStyle); });
  SetCommandHandler("OptionsPassword", SetOptionsPassword);
}

} // namespace tsx
