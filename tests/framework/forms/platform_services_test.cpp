/*
 * Checks that the installed platform services join the framework's calls to Qt. The suite first
 * installs the services and runs the events connector; after that wait cursor and redraw calls
 * must change Qt's state, and idle time, exceptions and keys must arrive at a hook object.
 */
#include "framework/forms/platform_services.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "platform/ui/event_guard.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Writes each call down as text, so one comparison checks both order and content. It claims the Q
// key through handled and lets other keys pass.
class TEventHook : public TAfxHook
{
public:
  std::vector<std::string> calls;
  void Idle(bool&) override { calls.push_back("Idle"); }
  void HandleException(QObject*, const std::exception& e) override
  {
    calls.push_back(std::string("HandleException ") + e.what());
  }
  void KeyDown(TMessage& m, bool& handled) override
  {
    calls.push_back("KeyDown " + std::to_string(m.WParam));
    handled = m.WParam == 'Q';
  }
  void KeyChar(TMessage& m, bool&) override
  {
    calls.push_back("KeyChar " + std::string(1, char(m.WParam)));
  }
};

class PlatformServicesTest : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    InstallPlatformServices();
    // What StartAfxApplication runs, without reading the program's configuration.
    const TAfxEventsConnector connect = SetAfxEventsConnector({});
    SetAfxEventsConnector(connect);
    connect();
  }
};

TEST_F(PlatformServicesTest, WaitCursorNestingSetsAndClearsTheOverrideCursor)
{
  // Drops any nesting left by earlier tests, since the count is shared.
  ResetWaitCursor();
  BeginWaitCursor();
  BeginWaitCursor();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Two begins need two ends: the cursor outlives the first and goes with the second.
  EndWaitCursor();
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  EndWaitCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PlatformServicesTest, RedrawHandlersSwitchTheWidget)
{
  QWidget widget;
  DisableRedraw(&widget);
  EXPECT_FALSE(widget.updatesEnabled());
  EnableRedraw(&widget, false);
  EXPECT_TRUE(widget.updatesEnabled());
  UpdateMainWindowNow();
}

TEST_F(PlatformServicesTest, IdleExceptionsAndKeysReachTheHook)
{
  TEventHook hook;
  QEventLoop loop;
  // Idle comes from a running event loop, so one is kept going for 20 ms.
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_FALSE(hook.calls.empty());
  EXPECT_EQ(hook.calls.front(), "Idle");

  hook.calls.clear();
  // The exception does not leave RunGuarded; it is passed to the hook with its text.
  RunGuarded(nullptr, [] { throw std::runtime_error("in a handler"); });
  EXPECT_EQ(hook.calls, std::vector<std::string>{"HandleException in a handler"});

  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  // Keep idle work out of the record.
  const bool saved = MessageBoxActive;
  MessageBoxActive = true;
  hook.calls.clear();
  // Sent to the window, not the widget, so the keys go through the application's event handling
  // before the line edit. KeyDown gets the key code (81 for Q, 87 for W), KeyChar the typed
  // lower-case letter.
  QTest::keyClick(edit.windowHandle(), Qt::Key_Q);
  QTest::keyClick(edit.windowHandle(), Qt::Key_W);
  MessageBoxActive = saved;
  // Q is taken by the hook's KeyDown and never typed; W goes on to the line edit.
  EXPECT_EQ(hook.calls, (std::vector<std::string>{"KeyDown 81", "KeyDown 87", "KeyChar w"}));
  EXPECT_EQ(edit.text(), "w");
}

} // namespace
} // namespace tsx
