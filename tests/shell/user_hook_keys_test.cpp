/*
 * Checks what the application hook makes of keys pressed in the main window: a click, a cancel or
 * a nudge of the current tool, or a plain key passed on to it. The fixture opens a document and
 * makes a recording tool current; a test then places the pointer, sends a key to the form's window
 * and reads in the tool's list which way the key went. The outcome depends on three things the
 * tests vary: whether the pointer is over the view, whether the main window is active, and the
 * global mark RoutingInProgress.
 */
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"

#include "framework/app/routing_marks.h"
#include "framework/forms/document_form.h"
#include "framework/forms/virtual_keys.h"
#include "framework/view/afx_tool.h"

#include <QApplication>
#include <QCursor>

#include <string>
#include <vector>

namespace tsx {
namespace {

// A tool that records what the keys make of it.
class TRecordingTool : public TAfxTool
{
public:
  TRecordingTool() : TAfxTool(7301) {}
  std::vector<std::string> calls;
  TPoint last;

  void MouseDown(TAfxDocumentView*, TMouseButton button, TShiftState shift, int x, int y) override
  {
    // The point is kept as well, so that MouseUp can demand the same one and a test can compare it
    // with the pointer's place.
    calls.push_back(Describe("down", button, shift));
    last = {x, y};
  }
  void MouseUp(TAfxDocumentView*, TMouseButton button, TShiftState shift, int x, int y) override
  {
    calls.push_back(Describe("up", button, shift));
    EXPECT_EQ(last, TPoint(x, y)) << "released where it was pressed";
  }
  void Cancel(TAfxDocumentView*) override { calls.push_back("cancel"); }
  void KeyDown(TAfxDocumentView*, uint16_t& key, TShiftState) override
  {
    // The key comes by reference and is left as it is, so the recorder itself swallows nothing.
    calls.push_back("key " + std::to_string(key));
  }
  void NudgePointer(TAfxDocumentView*, bool left, bool right, bool up, bool down) override
  {
    calls.push_back(std::string("nudge") + (left ? " left" : "") + (right ? " right" : "") +
                    (up ? " up" : "") + (down ? " down" : ""));
  }

private:
  // A button other than mbLeft reads as right, and the shift state is written as its number:
  // Ctrl+Backspace gives "down right shift 4".
  static std::string Describe(const char* what, TMouseButton button, TShiftState shift)
  {
    return std::string(what) + (button == mbLeft ? " left" : " right") + " shift " +
           std::to_string(shift);
  }
};

class UserHookKeysTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    const std::string path = MakeDocument("board.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    f.activateWindow();
    // A fatal failure in SetUp skips the test body but not TearDown, which therefore must not rely
    // on view or client being set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    view = ActiveDocumentView();
    ASSERT_NE(view, nullptr);
    auto* docForm = dynamic_cast<TAfxDocumentForm*>(view->Form);
    ASSERT_NE(docForm, nullptr);
    client = docForm->GetViewPort()->viewport();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(client));
    client->setFocus();
    TAfxTool::MakeCurrent(&tool);
    // Cleared last, so that calls made while the window was activated and the tool made current do
    // not count as the test's.
    tool.calls.clear();
  }
  void TearDown() override
  {
    // The mark is global and would outlast a routing test that failed before the key was released.
    RoutingInProgress = false;
    // The recording tool is a member of the fixture and dies with it, so another tool has to be
    // current before that happens.
    TAfxTool::MakeCurrent(&DefaultTool());
    ShellFixture::TearDown();
  }

  void PointerOverView(QPoint at) { QCursor::setPos(client->mapToGlobal(at)); }
  // A point 500 pixels left of and above the form's corner, so it lies outside the view wherever
  // the view sits in the form.
  void PointerElsewhere() { QCursor::setPos(form->mapToGlobal(QPoint(-500, -500))); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QTest::keyClick(form->windowHandle(), key, modifiers);
  }

  TRecordingTool tool;
  TAfxDocumentView* view = nullptr;
  QWidget* client = nullptr;
};

TEST_F(UserHookKeysTest, EnterAndBackspaceClickTheToolAtThePointer)
{
  PointerOverView({30, 40});
  // Client pixel (30, 40) in document units. It is worked out once, since neither the pointer nor
  // the expected point changes between the cases.
  const TPoint doc = view->ScreenToDoc(TPoint{30, 40});
  const struct
  {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> calls;
  } cases[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, {"down left shift 0", "up left shift 0"}},
      {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, {"down left shift 1", "up left shift 1"}},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, {"down right shift 0", "up right shift 0"}},
      {"Ctrl+Backspace",
       Qt::Key_Backspace,
       Qt::ControlModifier,
       {"down right shift 4", "up right shift 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tool.calls.clear();
    Press(c.key, c.modifiers);
    // The Shift and Ctrl keys themselves reach the tool as keys of their own.
    std::erase(tool.calls, "key " + std::to_string(VK_SHIFT));
    std::erase(tool.calls, "key " + std::to_string(VK_CONTROL));
    EXPECT_EQ(tool.calls, c.calls) << "swallowed: the tool sees no Enter or Backspace";
    EXPECT_EQ(tool.last, doc) << "the pointer's document point";
  }
}

TEST_F(UserHookKeysTest, EnterAwayFromTheViewGoesOnAsAKey)
{
  PointerElsewhere();
  Press(Qt::Key_Return);
  // The key arrives under its virtual key code, not under Qt's, and with no click beside it.
  EXPECT_EQ(tool.calls, std::vector<std::string>{"key " + std::to_string(VK_RETURN)});
}

TEST_F(UserHookKeysTest, EscapeCancelsTheToolOverTheView)
{
  PointerOverView({30, 40});
  Press(Qt::Key_Escape);
  EXPECT_EQ(tool.calls, std::vector<std::string>{"cancel"});

  // The same key again with only the pointer moved: away from the view Escape is an ordinary key
  // and cancels nothing.
  tool.calls.clear();
  PointerElsewhere();
  Press(Qt::Key_Escape);
  EXPECT_EQ(tool.calls, std::vector<std::string>{"key " + std::to_string(VK_ESCAPE)});
}

TEST_F(UserHookKeysTest, ArrowsNudgeWhereverThePointerIs)
{
  PointerElsewhere();
  Press(Qt::Key_Left);
  Press(Qt::Key_Right);
  Press(Qt::Key_Up);
  Press(Qt::Key_Down);
  EXPECT_EQ(tool.calls,
            (std::vector<std::string>{"nudge left", "nudge right", "nudge up", "nudge down"}));
}

TEST_F(UserHookKeysTest, EscapeBelongsToTheRouterWhileItRoutes)
{
  PointerOverView({30, 40});
  RoutingInProgress = true;
  // Press and release are sent apart because each has its own effect; a keyClick would hide the
  // state between them.
  QTest::keyPress(form->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(tool.calls.empty()) << "neither a cancel nor a key";
  EXPECT_TRUE(RoutingInProgress) << "the press leaves the mark for the router to see";
  QTest::keyRelease(form->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(RoutingInProgress) << "the release hands Escape back";
  EXPECT_TRUE(tool.calls.empty());
}

TEST_F(UserHookKeysTest, NothingClicksWhileTheMainWindowIsNotActive)
{
  PointerOverView({30, 40});
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Press(Qt::Key_Return);
  Press(Qt::Key_Left);
  // Keys may still arrive as keys here, so the list need not be empty; what must not appear is a
  // click, a cancel or a nudge.
  for (const std::string& call : tool.calls)
    EXPECT_TRUE(call.starts_with("key")) << call;
}

} // namespace
} // namespace tsx
