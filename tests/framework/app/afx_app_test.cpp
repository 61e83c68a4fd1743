/*
 * Drives the global AfxApp object and checks which operations of the installed hook it reaches,
 * for commands, window messages, idle time, application events and start-up. Each test creates a
 * TRecordingHook on the stack; constructing it installs it, and it serves until the test ends. The
 * test then calls AfxApp and compares the hook's whole list of calls with the expected one, so an
 * extra, missing or misplaced call fails as well. The list only grows, so a test with several
 * phases clears it between them.
 */
#include "framework/app/afx_app.h"

#include "app_folders_fixture.h"
#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "platform/ini_file.h"

#include <string>
#include <vector>

namespace tsx {
namespace {

// Records every hook operation the application object reaches, by name.
class TRecordingHook : public TAfxHook
{
public:
  std::vector<std::string> calls;
  // The answer the three key operations give in their handled argument; a test sets it before it
  // sends a message.
  bool handleKeys = false;

  void Note(const std::string& name) { calls.push_back(name); }
  // The file name goes into the entry, so the start test can tell which INI was passed and not
  // just that one was.
  void LoadSettings(TIniFile& config) override { Note("LoadSettings " + config.FileName()); }
  // Leaves no entry in calls; the start test sees this answer through ApplicationHelpFile instead.
  std::string GetHelpFileName() override { return "/help/board.hlp"; }
  void ApplicationActivate() override { Note("ApplicationActivate"); }
  void ApplicationDeactivate() override { Note("ApplicationDeactivate"); }
  void HandleException(QObject*, const std::exception& e) override
  {
    Note(std::string("HandleException ") + e.what());
  }
  // Leaves the done flag as the caller set it.
  void Idle(bool&) override { Note("Idle"); }
  void KeyDown(TMessage&, bool& handled) override { Key("KeyDown", handled); }
  void KeyUp(TMessage&, bool& handled) override { Key("KeyUp", handled); }
  void KeyChar(TMessage&, bool& handled) override { Key("KeyChar", handled); }
  // Neither clipboard operation touches the handled flag, so a message noted here still counts as
  // unhandled and goes on to the next step.
  void ClipboardDestroyed(TMessage&, bool&) override { Note("ClipboardDestroyed"); }
  void HandleClipboardDestroyed(TMessage&, bool&) override { Note("HandleClipboardDestroyed"); }

  void FileNew() override { Note("FileNew"); }
  void FileOpen() override { Note("FileOpen"); }
  void FileClose() override { Note("FileClose"); }
  void FileSave() override { Note("FileSave"); }
  void FileSaveAs() override { Note("FileSaveAs"); }
  void FilePrint() override { Note("FilePrint"); }
  void PrintButton() override { Note("PrintButton"); }
  void FilePrintSetup() override { Note("FilePrintSetup"); }
  void FileExit() override { Note("FileExit"); }
  void EditUndo() override { Note("EditUndo"); }
  void EditCut() override { Note("EditCut"); }
  void EditCopy() override { Note("EditCopy"); }
  void EditPaste() override { Note("EditPaste"); }
  void EditDelete() override { Note("EditDelete"); }
  void EditSelectAll() override { Note("EditSelectAll"); }
  void EditClearSelection() override { Note("EditClearSelection"); }
  void EditBringToFront() override { Note("EditBringToFront"); }
  void EditSendToBack() override { Note("EditSendToBack"); }
  // The argument becomes part of the entry, so a command that passes the wrong state fails the
  // comparison.
  void SetSnapToGrid(bool on) override { Note(on ? "SetSnapToGrid on" : "SetSnapToGrid off"); }
  void SetGridVisible(bool on) override { Note(on ? "SetGridVisible on" : "SetGridVisible off"); }
  void SetViewQuality(bool on) override { Note(on ? "SetViewQuality on" : "SetViewQuality off"); }
  void InsertFile() override { Note("InsertFile"); }
  void WindowNew() override { Note("WindowNew"); }
  void WindowCascade() override { Note("WindowCascade"); }
  void WindowTileHorizontally() override { Note("WindowTileHorizontally"); }
  void WindowTileVertically() override { Note("WindowTileVertically"); }
  void WindowArrangeIcons() override { Note("WindowArrangeIcons"); }
  void HelpContents() override { Note("HelpContents"); }
  void HelpSearch() override { Note("HelpSearch"); }
  void HelpUsingHelp() override { Note("HelpUsingHelp"); }
  void HelpAbout() override { Note("HelpAbout"); }

private:
  // Writes handled in both directions, so a false answer overwrites whatever the caller had in the
  // flag.
  void Key(const std::string& name, bool& handled)
  {
    Note(name);
    handled = handleKeys;
  }
};

TEST(AfxAppTest, CommandsReachTheirHookOperations)
{
  TRecordingHook hook;
  // Pairs a command of the application object with the one entry it must leave. The pointer type
  // admits only commands without arguments or result, which is why the setters that take a bool
  // are driven separately after the loop. QuickPrint is the one row where the names differ: it
  // arrives as PrintButton.
  struct TCase
  {
    void (TAfx::*command)();
    const char* call;
  };
  const std::vector<TCase> cases = {
      {&TAfx::FileNew, "FileNew"},
      {&TAfx::FileOpen, "FileOpen"},
      {&TAfx::FileClose, "FileClose"},
      {&TAfx::FileSave, "FileSave"},
      {&TAfx::FileSaveAs, "FileSaveAs"},
      {&TAfx::FilePrint, "FilePrint"},
      {&TAfx::QuickPrint, "PrintButton"},
      {&TAfx::FilePrintSetup, "FilePrintSetup"},
      {&TAfx::FileExit, "FileExit"},
      {&TAfx::EditUndo, "EditUndo"},
      {&TAfx::EditCut, "EditCut"},
      {&TAfx::EditCopy, "EditCopy"},
      {&TAfx::EditPaste, "EditPaste"},
      {&TAfx::EditDelete, "EditDelete"},
      {&TAfx::EditSelectAll, "EditSelectAll"},
      {&TAfx::EditClearSelection, "EditClearSelection"},
      {&TAfx::EditBringToFront, "EditBringToFront"},
      {&TAfx::EditSendToBack, "EditSendToBack"},
      {&TAfx::InsertFile, "InsertFile"},
      {&TAfx::WindowNew, "WindowNew"},
      {&TAfx::WindowCascade, "WindowCascade"},
      {&TAfx::WindowTileHorizontally, "WindowTileHorizontally"},
      {&TAfx::WindowTileVertically, "WindowTileVertically"},
      {&TAfx::WindowArrangeIcons, "WindowArrangeIcons"},
      {&TAfx::HelpContents, "HelpContents"},
      {&TAfx::HelpSearch, "HelpSearch"},
      {&TAfx::HelpUsingHelp, "HelpUsingHelp"},
      {&TAfx::HelpAbout, "HelpAbout"},
  };
  for (const TCase& c : cases) {
    // Without this the entries of earlier rows would remain and the comparison with a single entry
    // would fail from the second row on.
    hook.calls.clear();
    (AfxApp.*c.command)();
    EXPECT_EQ(hook.calls, std::vector<std::string>{c.call});
  }

  hook.calls.clear();
  AfxApp.SetGridSnap(true);
  AfxApp.SetGridVisible(false);
  AfxApp.SetViewQuality(true);
  // Read just before the toggle, which must ask for the opposite of the current state. If snap is
  // on here, the expected entry is "SetSnapToGrid off"; if it is off, "SetSnapToGrid on". The test
  // thus holds whatever state it finds.
  const bool snap = GetSnapToGrid();
  AfxApp.ToggleGridSnap();
  // No active view: there is no grid to show or hide.
  ASSERT_EQ(DocState().ActiveView, nullptr);
  AfxApp.ToggleGridVisible();
  // Five commands ran but four entries are expected, since ToggleGridVisible adds none without a
  // view.
  EXPECT_EQ(hook.calls,
            (std::vector<std::string>{"SetSnapToGrid on", "SetGridVisible off", "SetViewQuality on",
                                      snap ? "SetSnapToGrid off" : "SetSnapToGrid on"}));
}

// AppMessage first calls the operation that belongs to the message, if there is one, and then
// HandleClipboardDestroyed unless the message was reported as handled.
TEST(AfxAppTest, MessagesGoToTheKeyOperationsAndUnhandledOnesOnToTheClipboardCheck)
{
  TRecordingHook hook;
  struct TCase
  {
    uint32_t msg;
    bool handled;
    std::vector<std::string> calls;
  };
  // WM_KEYDOWN appears twice to show both paths: handled, it stops after KeyDown; unhandled, it
  // goes on to the clipboard check. The last row has a message without an operation of its own,
  // which still reaches that check.
  const std::vector<TCase> cases = {
      {WM_KEYDOWN, true, {"KeyDown"}},
      {WM_KEYUP, true, {"KeyUp"}},
      {WM_CHAR, true, {"KeyChar"}},
      {WM_KEYDOWN, false, {"KeyDown", "HandleClipboardDestroyed"}},
      {WM_DESTROYCLIPBOARD, false, {"ClipboardDestroyed", "HandleClipboardDestroyed"}},
      {0x0200, false, {"HandleClipboardDestroyed"}},
  };
  for (const TCase& c : cases) {
    hook.calls.clear();
    hook.handleKeys = c.handled;
    TMessage message{c.msg};
    // Starts false for every row, so only the hook's answer can stop a message.
    bool handled = false;
    AfxApp.AppMessage(message, handled);
    EXPECT_EQ(hook.calls, c.calls) << c.msg;
  }
}

TEST(AfxAppTest, IdleWaitsWhileAMessageBoxIsUp)
{
  TRecordingHook hook;
  bool done = true;
  // The flag is global, so its value is kept and put back for the tests that follow.
  const bool saved = MessageBoxActive;
  MessageBoxActive = true;
  // With the flag set the hook is not called at all; the second call, with the flag cleared, gives
  // exactly one "Idle".
  AfxApp.AppIdle(nullptr, done);
  EXPECT_TRUE(hook.calls.empty());
  MessageBoxActive = false;
  AfxApp.AppIdle(nullptr, done);
  MessageBoxActive = saved;
  EXPECT_EQ(hook.calls, std::vector<std::string>{"Idle"});

  hook.calls.clear();
  AfxApp.AppActivate();
  AfxApp.AppDeactivate();
  AfxApp.AppException(nullptr, std::runtime_error("lost"));
  EXPECT_EQ(hook.calls, (std::vector<std::string>{"ApplicationActivate", "ApplicationDeactivate",
                                                  "HandleException lost"}));
}

using AfxAppStartTest = TAppFoldersTest;

// The fixture points the program folder at a temporary folder, so the CONFIG.INI named below lies
// there.
TEST_F(AfxAppStartTest, StartConnectsEventsOnceAndReadsTheConfigurationThroughTheHook)
{
  TRecordingHook hook;
  int connected = 0;
  // A counter stands in for the real connector for the length of the test; the previous one is put
  // back after the two starts.
  const TAfxEventsConnector previous = SetAfxEventsConnector([&] { ++connected; });
  // The fixture has already set this to "Board Test". Unless it is cleared, the check below would
  // pass even if starting did not fill it.
  AppTitleSection.clear();
  StartAfxApplication();
  // The second start must neither connect the events nor load the settings again: one connection
  // and one LoadSettings entry are expected for both calls.
  StartAfxApplication();
  SetAfxEventsConnector(previous);

  EXPECT_EQ(connected, 1);
  EXPECT_EQ(AppTitleSection, "Board Test");
  EXPECT_TRUE(Ctl3DEnabled);
  EXPECT_EQ(hook.calls, std::vector<std::string>{"LoadSettings " + Path("program/CONFIG.INI")});
  EXPECT_EQ(ApplicationHelpFile, "/help/board.hlp");
}

} // namespace
} // namespace tsx
