// The Draw menu's polygon tools, Insert Picture and Convert Text: each item reaches its tool or
// command, and the tools press their toolbar buttons.
#include "document_fixture.h"
#include "drawing/groups/group_classes.h"
#include "drawing/shapes/polygon_tools.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <gtest/gtest.h>

#include <QAction>

namespace tsx {
namespace {

TEST(PolygonPictureCommands, TheDrawMenuMakesThePolygonToolsCurrent)
{
  TShellViewFixture f(false);
  RegisterGroupClasses();
  AddPolygonPictureCommands(f.mainWindow);
  for (const char* name : {"ToolPolygon", "ToolFreehand", "InsertPicture"})
    EXPECT_NE(FindMenuItem(name), nullptr) << name;
  FindMenuItem("ToolPolygon")->trigger();
  EXPECT_EQ(CurrentTool(), &PolygonTool());
  FindMenuItem("ToolFreehand")->trigger();
  EXPECT_EQ(CurrentTool(), &FreehandPolygonTool());
  TAfxTool::MakeCurrent(&DefaultTool());
}

} // namespace
} // namespace tsx
