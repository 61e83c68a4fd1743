#include "shell/main_window/subsystem_commands.h"

#include "drawing/shapes/drawing_tool_display.h"
#include "drawing/shapes/shape_tools.h"
#include "drawing/shapes/style_settings.h"
#include "drawing/shapes/ui/fill_style_dialog.h"
#include "drawing/shapes/ui/line_style_dialog.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/password_dialogs.h"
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
  const char* caption;
  const char* button;
  const char* buttonCaption;
  TAfxShapeTool& (*tool)();
  void (*setMenuItem)(void*);
};

const TShapeToolCommand ShapeToolCommands[] = {
    {"ToolLine", "&Line", "BtnLine", "Line", []() -> TAfxShapeTool& { return LineTool(); },
     SetLineToolMenuItem},
    {"ToolRectangle", "&Rectangle", "BtnRectangle", "Rectangle",
     []() -> TAfxShapeTool& { return RectangleTool(); }, SetRectangleToolMenuItem},
    {"ToolEllipse", "&Ellipse", "BtnEllipse", "Ellipse",
     []() -> TAfxShapeTool& { return EllipseTool(); }, SetEllipseToolMenuItem},
    {"ToolArc", "&Arc", "BtnArc", "Arc", []() -> TAfxShapeTool& { return ArcTool(); },
     SetArcToolMenuItem},
    {"ToolChord", "C&hord", "BtnChord", "Chord", []() -> TAfxShapeTool& { return ChordTool(); },
     SetChordToolMenuItem},
};

} // namespace

void AddDrawingCommands(QMainWindow& window)
{
  InstallToolDisplay(window);

  QMenu* draw = MainMenuNamed(window, "DrawMenu", "D&raw");
  QToolBar* bar = MainToolbarNamed(window, "DrawingToolbar", "Drawing");
  for (const TShapeToolCommand& c : ShapeToolCommands) {
    auto makeCurrent = [tool = c.tool] { MakeToolCurrent(tool()); };
    QAction* item = AddMenuCommand(*draw, c.item, c.caption, "", makeCurrent);
    item->setCheckable(true);
    c.setMenuItem(item);
    QAction* button = bar->addAction(QString::fromLatin1(c.buttonCaption));
    button->setObjectName(c.button);
    button->setCheckable(true);
    QObject::connect(button, &QAction::triggered, button, makeCurrent);
    RegisterToolbarButton(c.tool().ToolbarCommand, button, c.button);
  }
  draw->addSeparator();
  AddMenuCommand(*draw, "FormatLine", "Line &Style...", "",
                 [] { WithInfoMessages([] { ShowLineStyleDialog(); }); });
  AddMenuCommand(*draw, "FormatFill", "&Fill Style...", "",
                 [] { WithInfoMessages([] { ShowFillStyleDialog(); }); });
  AddMenuCommand(*draw, "OptionsDefaultLine", "Default L&ine...", "",
                 [] { WithInfoMessages(EditDefaultLineStyle); });
  AddMenuCommand(*draw, "OptionsDefaultFill", "Default Fi&ll...", "",
                 [] { WithInfoMessages(EditDefaultFillStyle); });

  QMenu* options = MainMenuNamed(window, "OptionsMenu", "&Options");
  AddMenuCommand(*options, "OptionsPassword", "&Password...", "", SetOptionsPassword);
}

} // namespace tsx
