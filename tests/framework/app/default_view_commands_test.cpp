/*
 * Sends the view commands through the application's hook and checks that zoom, grid, layers,
 * drawing quality and snapping arrive at the view that is active at the time. With no active view
 * the same calls leave everything alone, the program-wide snap setting included.
 */
#include "framework/app/afx_hook.h"
#include "framework/app/default_commands.h"
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(DefaultViewCommands, TheSettingsAndTheZoomReachTheActiveView)
{
  TViewFixture f;
  TAfxHook& hook = ApplicationHook();
  DocState().ActiveView = f.view;
  DefaultSetZoom(hook, 200);
  EXPECT_EQ(f.view->Zoom, 200);
  DefaultSetGridVisible(hook, true);
  EXPECT_TRUE(f.view->GridVisible);
  DefaultSetLayerVisible(hook, 3, false);
  EXPECT_FALSE(f.view->LayerVisible[3]);
  // The neighbouring layer shows that only the named one was switched.
  EXPECT_TRUE(f.view->LayerVisible[4]);
  DefaultSetViewQuality(hook, true);
  EXPECT_EQ(f.view->DrawMode, 1);
  DefaultSetViewQuality(hook, false);
  EXPECT_EQ(f.view->DrawMode, 0);
  DefaultSetSnapToGrid(hook, false);
  // Snapping is held twice, for the program and in the view, and one command has to change both.
  EXPECT_FALSE(GetSnapToGrid());
  EXPECT_FALSE(f.view->GridSnap);
  DefaultSetSnapToGrid(hook, true);
  EXPECT_TRUE(f.view->GridSnap);
  DocState().ActiveView = nullptr;
}

TEST(DefaultViewCommands, WithoutADocumentWindowNothingChanges)
{
  TViewFixture f;
  TAfxHook& hook = ApplicationHook();
  DocState().ActiveView = nullptr;
  // The setting is shared by the process, so its present value is read and the opposite requested,
  // which would show any change.
  const bool snap = GetSnapToGrid();
  DefaultSetSnapToGrid(hook, !snap);
  EXPECT_EQ(GetSnapToGrid(), snap) << "the program-wide setting waits for a document window";
  DefaultSetZoom(hook, 300);
  DefaultSetGridVisible(hook, true);
  EXPECT_EQ(f.view->Zoom, 100);
  EXPECT_FALSE(f.view->GridVisible);
}

} // namespace tsx
