/*
 * Checks that the MDI client stops painting during a change only when no window is active or the
 * active one is maximised, and that painting resumes with a repaint.
 */
#include "framework/app/main_window_redraw.h"

#include <gtest/gtest.h>

#include <string>

namespace tsx {
namespace {

TEST(MdiClientFreezeTest, FreezesOnlyWithoutARestoredActiveWindow)
{
  // The address is only compared and handed back, never followed, so no real widget is needed.
  QWidget* client = reinterpret_cast<QWidget*>(0x30);
  std::string log;
  bool active = false, maximised = false;
  const TMainWindowHandlers previous =
      SetMainWindowHandlers({{},
                             [&](QWidget* w, bool on, bool repaint) {
                               EXPECT_EQ(w, client);
                               log += on ? (repaint ? "on+paint " : "on ") : "off ";
                             },
                             [&] { return client; },
                             [&] { return active; },
                             [&] { return maximised; },
                             {},
                             {}});

  BeginMdiClientFreeze();
  EXPECT_TRUE(MdiClientFrozen);
  EndMdiClientFreeze();
  // The second End has no freeze left to undo and must not repaint again.
  EndMdiClientFreeze();
  EXPECT_EQ(log, "off on+paint ");

  log.clear();
  active = true;
  BeginMdiClientFreeze();
  EXPECT_FALSE(MdiClientFrozen);
  // Begin froze nothing here, so End must leave the client alone.
  EndMdiClientFreeze();
  EXPECT_EQ(log, "");

  maximised = true;
  BeginMdiClientFreeze();
  EndMdiClientFreeze();
  EXPECT_EQ(log, "off on+paint ");
  SetMainWindowHandlers(previous);
}

} // namespace
} // namespace tsx
