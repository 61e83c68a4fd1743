/*
 * Pins down how TAfxHook behaves when nothing is overridden: the results it gives, the flags it
 * sets or leaves, the objects it frees when idle, and that its operations return quietly when
 * there is no document. The other tests cover which hook is installed and how the free status and
 * progress functions reach it. Constructing a hook installs it and its end brings the default
 * back, so every local hook here also serves global code for as long as it lives. The installed
 * hook and DocState() are shared by the whole process, so a test must leave no hook, view or
 * deferred object behind.
 */
#include "framework/app/afx_hook.h"

#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/document_obj.h"
#include "framework/view/document_view.h"
#include "platform/exceptions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace tsx {
namespace {

// The Text overloads turn results of different types into strings, so that one table can hold them
// all. A result of another integer type needs the explicit int64_t cast seen in the rows: an int
// converts equally well to int64_t and to bool, and the call would be ambiguous.
std::string Text(int64_t v)
{
  return std::to_string(v);
}
std::string Text(bool v)
{
  return v ? "true" : "false";
}
// A typed pointer prefers this overload to the bool one, because the language ranks conversion to
// const void* above conversion to bool.
std::string Text(const void* p)
{
  return p ? "object" : "nil";
}
std::string Text(TPoint p)
{
  return "(" + Text(int64_t(p.x)) + "," + Text(int64_t(p.y)) + ")";
}

TEST(AfxHookTest, DefaultsWithAResult)
{
  TAfxHook hook;
  // The result is a function, so the operation runs in the loop below and not while the table is
  // built. The lambdas hold the hook by reference, so the table must not outlive it.
  struct Row
  {
    const char* operation;
    std::function<std::string()> result;
    std::string expected;
  };
  // Arguments are mostly ignored: GetInsertOffset answers (0,0) for 5, 6, 7, 8. GetDefaultLayer is
  // different and hands back the 11 it was given. ReservedG is the only boolean row that is true.
  // The help file takes the program's own path with its extension replaced, so "/bin/app" would
  // give "/bin/app.HLP".
  const Row rows[] = {
      {"ReservedC", [&] { return Text(hook.ReservedC(1)); }, "false"},
      {"GetTextLayer", [&] { return Text(int64_t(hook.GetTextLayer())); }, "5"},
      {"GetDrawingLayer", [&] { return Text(int64_t(hook.GetDrawingLayer())); }, "1"},
      {"GetPictureLayer", [&] { return Text(int64_t(hook.GetPictureLayer())); }, "0"},
      {"CreatePrintDialog", [&] { return Text(hook.CreatePrintDialog()); }, "nil"},
      {"GetLayerName", [&] { return hook.GetLayerName(4); }, ""},
      {"CanPaste (no document window)", [&] { return Text(hook.CanPaste()); }, "false"},
      {"ReservedG", [&] { return Text(hook.ReservedG(1, 2, 3, 4)); }, "true"},
      {"GetInsertOffset", [&] { return Text(hook.GetInsertOffset(5, 6, 7, 8)); }, "(0,0)"},
      {"GetLibraryGroupImages", [&] { return Text(hook.GetLibraryGroupImages(0)); }, "nil"},
      {"GetLibraryGroupName",
       [&] {
         // Starts with text in it, since clearing an empty string would not show. The default
         // empties the caller's name.
         std::string name = "caller's";
         hook.GetLibraryGroupName(0, name);
         return name;
       },
       ""},
      {"GetLibraryGroupTitle",
       [&] {
         // Unlike the name above, the title is left alone, so a caller can fill in its own title
         // first and keep it if the hook has none.
         std::string title = "caller's";
         hook.GetLibraryGroupTitle(0, title);
         return title;
       },
       "caller's"},
      {"GetDefaultLayer", [&] { return Text(int64_t(hook.GetDefaultLayer(nullptr, 11))); }, "11"},
      {"ReservedI", [&] { return Text(hook.ReservedI()); }, "nil"},
      {"ReservedJ", [&] { return Text(hook.ReservedJ()); }, "nil"},
      {"GetCueGlyphImages", [&] { return Text(hook.GetCueGlyphImages()); }, "nil"},
      {"GetPrintLayerA", [&] { return Text(int64_t(hook.GetPrintLayerA())); }, "0"},
      {"GetPrintLayerB", [&] { return Text(int64_t(hook.GetPrintLayerB())); }, "0"},
      {"GetToolbarGlyphs", [&] { return Text(hook.GetToolbarGlyphs()); }, "nil"},
      {"GetItemSymbolName", [&] { return hook.GetItemSymbolName(nullptr); }, ""},
      {"GetPatternPicture", [&] { return Text(hook.GetPatternPicture()); }, "nil"},
      {"IsToolbarOptionsDialogOpen", [&] { return Text(hook.IsToolbarOptionsDialogOpen()); },
       "false"},
      {"IsMenuOptionsDialogOpen", [&] { return Text(hook.IsMenuOptionsDialogOpen()); }, "false"},
      {"GetViewDisplayStyle", [&] { return Text(int64_t(hook.GetViewDisplayStyle(nullptr))); },
       "0"},
      {"FindConnectionPoint", [&] { return Text(hook.FindConnectionPoint(nullptr)); }, "(0,0)"},
      {"GetHelpFileName", [&] { return hook.GetHelpFileName(); },
       StripExtension(QCoreApplication::applicationFilePath().toStdString()) + ".HLP"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.result(), row.expected) << row.operation;
}

// HandleClipboardDestroyed writes the flag both ways: true for WM_DESTROYCLIPBOARD, then false for
// WM_KEYDOWN although the flag was still true from the call before.
TEST(AfxHookTest, MessagesSetHandledAsTheDefaultsSay)
{
  TAfxHook hook;
  TMessage message;
  bool handled = false;
  message.Msg = WM_DESTROYCLIPBOARD;
  hook.HandleClipboardDestroyed(message, handled);
  EXPECT_TRUE(handled);
  message.Msg = WM_KEYDOWN;
  hook.HandleClipboardDestroyed(message, handled);
  EXPECT_FALSE(handled);

  // All four operations have the same signature, which lets one list hold their pointers. Each
  // gets the WM_KEYDOWN message left from above and must leave the flag false.
  for (auto key :
       {&TAfxHook::KeyDown, &TAfxHook::KeyUp, &TAfxHook::KeyChar, &TAfxHook::ClipboardDestroyed}) {
    handled = false;
    (hook.*key)(message, handled);
    EXPECT_FALSE(handled);
  }
}

TEST(AfxHookTest, IdleFreesDeferredReleasesAndLeavesDone)
{
  // Counts its own destruction through a pointer to the test's variable, because the object is
  // gone by the time the test looks.
  struct Counted : TAfxDocumentObj
  {
    int* freed;
    explicit Counted(int* f) : freed(f) {}
    ~Counted() override { ++*freed; }
  };
  int freed = 0;
  // The list owns the objects from here on; they stay alive until Idle empties it.
  DocState().DeferredReleases.push_back(std::make_unique<Counted>(&freed));
  DocState().DeferredReleases.push_back(std::make_unique<Counted>(&freed));
  TAfxHook hook;
  bool done = false;
  hook.Idle(done);
  // Idle frees the objects without touching the flag: false stays false here, and true stays true
  // in the second call, which also shows that an empty list is accepted.
  EXPECT_FALSE(done);
  EXPECT_EQ(freed, 2);
  EXPECT_TRUE(DocState().DeferredReleases.empty());
  done = true;
  hook.Idle(done);
  EXPECT_TRUE(done);
}

// Without documents, views or windows every default returns quietly.
TEST(AfxHookTest, DefaultsWithoutDocumentsDoNothing)
{
  TAfxHook hook;
  // DragOverView must leave this false, so by default a view accepts no drop.
  bool accept = false;
  // Apart from the accept flag and the view that FileNew makes, nothing is checked: a call passes
  // by returning. The null arguments count too, since the defaults have to cope with a missing
  // view, object or dialog. An operation that opened a dialog here would hold up the run.
  hook.ReservedA();
  hook.SetupTexts();
  hook.ReservedB(nullptr);
  hook.ApplicationActivate();
  hook.ApplicationDeactivate();
  hook.ShowStatusText("x");
  hook.PrintPreviewStarted();
  hook.PrintPreviewFinished();
  hook.ViewMouseMove(nullptr, {1, 2});
  hook.ReservedD(1, 2, 3, 4);
  hook.PositionForm(nullptr);
  hook.EnableDocumentCommands();
  hook.DisableDocumentCommands();
  hook.RestoreDefaultTool();
  hook.CommandsChanged();
  hook.ViewDocumentReplaced(nullptr);
  hook.UpdateMainWindowLayout();
  hook.AfterMainWindowLayout();
  hook.ReleasePrintDialog();
  hook.PrintCustom();
  hook.CheckSelectTool(true);
  hook.CheckZoomTool(true);
  hook.CheckPanTool(true);
  hook.CheckOriginTool(true);
  hook.CheckDeleteTool(false);
  hook.ReservedE(nullptr);
  hook.ReservedF(nullptr);
  hook.EditTextObject(nullptr);
  hook.CloseDropDowns();
  hook.DragOverView(nullptr, nullptr, nullptr, 1, 2, 2, accept);
  EXPECT_FALSE(accept);
  hook.BeforeOpenDialog(nullptr, "Files", "");
  hook.AfterOpenDialog(nullptr, "Files", "");
  hook.BeforeSaveDialog(nullptr, "Files", "");
  hook.AfterSaveDialog(nullptr, "Files", "");
  hook.ShowLibraryStatus("x");
  hook.ShowSnapIndicator(true, "pad");
  hook.PasteText(nullptr);
  hook.PasteBitmap(nullptr);
  hook.PasteMetafile(nullptr);
  std::string title;
  hook.GetSymbolGroupTitle(0, title);
  hook.FileOpenCancelled();
  hook.ReservedH();
  hook.EnsurePartsBinOpen();
  hook.ObjectEdited();
  hook.LibraryItemInserted();
  hook.UpdatePricesFromLibrary(nullptr);
  hook.ReservedK(1);
  hook.ReservedL();
  hook.ReservedM();
  hook.ReservedN(nullptr);
  hook.ReservedO();
  hook.ViewMouseDown(nullptr, {0, 0});
  hook.OriginChanged(nullptr, {0, 0});
  hook.SelectToolFinished();
  // New makes a document even without one; it goes again with its only view.
  hook.FileNew();
  // An ASSERT, because the next line uses the pointer.
  ASSERT_NE(ActiveDocumentView(), nullptr);
  // Releasing the view puts the test back in the state without documents, which the calls below
  // depend on.
  ActiveDocumentView()->Release();
  hook.FileOpen();
  // A path that does not exist must also end quietly.
  hook.OpenFile("/nowhere/none.zqz");
  hook.FileClose();
  hook.FileSave();
  hook.FileSaveAs();
  hook.FileSummaryInfo();
  hook.FilePrint();
  hook.PrintButton();
  hook.FilePrintSetup();
  hook.FilePrintPreview();
  // Has to return like the others; the calls after it still run.
  hook.FileExit();
  hook.EditUndo();
  hook.ReservedP();
  hook.EditCut();
  hook.EditCopy();
  hook.EditPaste();
  hook.EditDelete();
  hook.EditSelectAll();
  hook.EditClearSelection();
  hook.EditBringToFront();
  hook.EditSendToBack();
  hook.SetSnapToGrid(true);
  hook.ReservedQ();
  hook.SetGridVisible(true);
  hook.SetLayerVisible(4, false);
  hook.SetViewQuality(true);
  hook.ZoomDialog();
  hook.SetZoom(200);
  hook.LockSelection();
  hook.UnlockSelection();
  hook.InsertFile();
  hook.WindowNew();
  hook.WindowCascade();
  hook.WindowTileHorizontally();
  hook.WindowTileVertically();
  hook.WindowArrangeIcons();
  hook.HelpContents();
  hook.HelpSearch();
  hook.HelpUsingHelp();
  hook.HelpAbout();
  hook.ShowToolbarDescription();
  hook.ShowToolbarButtonDescription();
  hook.ShowMenuDescription();
  hook.ShowMenuItemDescription();
  hook.OptimizeNets();
  hook.MenusChanged();
  hook.PrintWithoutDialog(nullptr);
  hook.ObjectsMoved();
  hook.AfterViewPaint(nullptr);
  hook.ReservedR(nullptr);
  hook.GetDisplayStyleSettings(nullptr, 1);
  hook.ObjectsInserted(nullptr);
  hook.EditPadSettings(nullptr);
  hook.NumberPastedSymbols({});
}

TEST(AfxHookTest, ConstructingAHookInstallsIt)
{
  // Kept as a reference so that the end of the test can compare addresses. No other hook may be
  // installed when the test starts, or the first check fails.
  TAfxHook& fallback = ApplicationHook();
  EXPECT_EQ(&fallback, DefaultHook);
  {
    TAfxHook first;
    EXPECT_EQ(&ApplicationHook(), &first);
    {
      // Takes over from first while first is still alive. Hooks do not stack: when second ends,
      // calls go to the default hook and not back to first.
      TAfxHook second;
      EXPECT_EQ(InstalledHook, &second);
      EXPECT_EQ(&ApplicationHook(), &second);
    }
    // A hook that ends no longer receives calls; the default takes them again.
    EXPECT_EQ(&ApplicationHook(), DefaultHook);
  }
  // Running the set-up again must keep the same default object, so references taken earlier stay
  // good.
  InitHookUnit();
  EXPECT_EQ(&ApplicationHook(), &fallback);
}

TEST(AfxHookTest, HandleExceptionShowsAllButTheSilentAbort)
{
  std::vector<std::string> shown;
  // Records the message in place of an error dialog, which would wait for the user.
  const TErrorDialogHandler previous =
      SetErrorDialogHandler([&](const std::exception& e) { shown.push_back(e.what()); });
  TAfxHook hook;
  // EAbort ends an operation without a word, so nothing may be shown for it.
  hook.HandleException(nullptr, EAbort());
  EXPECT_TRUE(shown.empty());
  hook.HandleException(nullptr, ETsxError("Disk full"));
  // An exception from outside the program's own hierarchy is shown in the same way, with its
  // what() text.
  hook.HandleException(nullptr, std::runtime_error("Bad thing"));
  // The recorder holds a reference to the local vector, so it must be taken out before the test
  // returns.
  SetErrorDialogHandler(previous);
  EXPECT_EQ(shown, (std::vector<std::string>{"Disk full", "Bad thing"}));
}

// Writes every call and its arguments into one string, each entry closed by a semicolon, so a
// single comparison checks order, values and completeness. An empty text still shows, as in
// "status ;".
class RecordingHook : public TAfxHook
{
public:
  std::string log;
  void ShowStatusText(const std::string& t) override { log += "status " + t + ";"; }
  void ShowProgress(const std::string& t) override { log += "show " + t + ";"; }
  void SetProgressMax(int16_t m) override { log += "max " + std::to_string(m) + ";"; }
  void SetProgressPosition(int16_t p, const std::string& t) override
  {
    log += "pos " + std::to_string(p) + " " + t + ";";
  }
  void CompleteProgress() override { log += "complete;"; }
  void StepProgress() override { log += "step;"; }
  void StepProgressText(const std::string& t) override { log += "step " + t + ";"; }
  void SetProgressText(const std::string& t) override { log += "text " + t + ";"; }
  void HideProgress() override { log += "hide;"; }
  void OptimizeNets() override { log += "optimize;"; }
};

// Calls the free functions, not the hook, and so tests the way between them. Some arrive under
// another name: BeginProgress as ShowProgress, EndProgress as HideProgress, and
// SetProgressTextAndPos(3, "part 3") as SetProgressPosition.
TEST(AfxHookTest, StatusAndProgressReachTheInstalledHook)
{
  RecordingHook hook;
  ShowStatusText("Routing...");
  BeginProgress("Importing");
  SetProgressMax(40);
  SetProgressTextAndPos(3, "part 3");
  StepProgress();
  StepProgressWithText("part 4");
  SetProgressText("placing");
  CompleteProgress();
  EndProgress();
  RequestOptimizeNets();
  // An empty text is passed on like any other and is not dropped.
  ShowStatusText("");
  EXPECT_EQ(hook.log, "status Routing...;show Importing;max 40;pos 3 part 3;step;step part 4;"
                      "text placing;complete;hide;optimize;status ;");
  hook.log.clear();
  // The recorder cuts nothing, so the limit lies in the free function: of 300 characters the hook
  // receives the first 255.
  ShowStatusText(std::string(300, 'a'));
  EXPECT_EQ(hook.log, "status " + std::string(255, 'a') + ";");
}

} // namespace
} // namespace tsx
