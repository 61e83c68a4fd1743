/*
 * Checks the program's own hook, first through direct questions about names, pivots, numbering and
 * offsets, then in a started program with idle work, dialogs, printing, undo and the parts bin.
 * Recording services stand in for the real ones and write what they are asked into a TCallLog, so
 * one comparison checks both which calls were made and their order. Message boxes, the resource
 * reading, the warning clock and the print job runner are global handlers: a test replaces them
 * and has to put the previous ones back, through a scope object or by hand.
 */
#include "hook_recorders.h"
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"

#include "framework/app/message_box.h"
#include "framework/app/routing_marks.h"
#include "framework/document/test_objects.h"
#include "shell/document/object_kinds.h"
#include "shell/document/tdocument_view.h"
#include "shell/hook/low_resources.h"
#include "shell/hook/print_job.h"
#include "shell/hook/user_hook.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/startup_flags.h"
#include "shell/main_window/startup_services.h"

#include <QClipboard>
#include <QFileDialog>

#include <chrono>

namespace tsx {
namespace {

using namespace std::chrono_literals;

// A symbol of the tests' own, told apart by its kind.
class THookSymbolObj : public TAfxDocumentObj
{
  // Adds nothing to its base but a class of its own, which the numbering test registers as a
  // symbol. Plain TAfxDocumentObj objects stand for everything that is not one.
  TSX_PERSISTENT(THookSymbolObj, TAfxDocumentObj)
};

// Message boxes go into the log and answer as asked.
class TLoggedMessages
{
public:
  TLoggedMessages(TCallLog& log, int16_t answer)
  {
    // The handler keeps a reference to the log, so the log must outlive this object: declare it
    // first. The "box: " prefix sets messages apart from the calls of recording services in the
    // same log.
    previous_ = SetMessageBoxHandler(
        [&log, answer](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          log.push_back("box: " + text);
          return answer;
        });
  }
  ~TLoggedMessages() { SetMessageBoxHandler(previous_); }

private:
  TMessageBoxHandler previous_;
};

// The resource reading and the clock for a test.
class TResources
{
public:
  TResources()
  {
    // Both handlers read the members through this, so a test changes percent or now and the next
    // check sees it. The object must therefore stay where it is until its destructor has put the
    // old handlers back.
    reading_ = SetResourceReading([this] { return percent; });
    clock_ = SetWarningClock([this] { return now; });
    // The state of the last warning outlasts a test. It is reset here and again in the destructor,
    // so that neither an earlier test nor this one silences a later warning.
    ResetLowResourcesWarning();
  }
  ~TResources()
  {
    SetResourceReading(reading_);
    SetWarningClock(clock_);
    ResetLowResourcesWarning();
  }
  int percent = 100;
  // A fixed moment that moves only when a test moves it, so the ten minutes need no waiting.
  std::chrono::system_clock::time_point now{std::chrono::hours(1000)};

private:
  TResourceReading reading_;
  TWarningClock clock_;
};

// The program's installed hook.
TUserHook& Hook()
{
  // Runs at every call, so setting up the unit must bear being repeated. It lets the plain tests
  // use the hook without starting the program.
  InitUserHookUnit();
  return *UserHook;
}

const char* const LowResourcesText =
    "box: Windows system resources are getting too low. Please close one or more background "
    "applications, windows, or dialog boxes to free resources.";

TEST(UserHookNames, LayerNames)
{
  TUserHook& hook = Hook();
  const struct
  {
    int16_t layer;
    const char* name;
  } cases[] = {
      {0, "system layer"},
      {1, "graphic backdrop layer"},
      {2, "back silk screen layer"},
      {3, ""},
      {4, "solder side layer"},
      {5, "solder side layer"},
      {6, ""},
      {7, ""},
      {8, "component side layer"},
      {9, "through layer"},
      {10, ""},
      {11, "front silk screen layer"},
      {12, ""},
      {13, "real world component layer"},
      {14, "graphic design layer"},
      {15, "circuit diagram layer"},
      {16, "system layer"},
      {17, "system layer"},
      {18, ""},
      {-1, ""},
  };
  // Layers 4 and 5 share a name, as do 0, 16 and 17. Numbers without a name, and those outside the
  // range such as 18 and -1, give an empty string and not an error.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    EXPECT_EQ(hook.GetLayerName(c.layer), c.name);
  }
}

TEST(UserHookNames, LibraryCategoriesAndTheirTitles)
{
  TUserHook& hook = Hook();
  const struct
  {
    int16_t category;
    const char* name;
    const char* library;
    const char* symbol;
  } cases[] = {
      {0, "General", "General Library", "General Symbol"},
      {1, "PCB Layout", "PCB Layout Library", "PCB Layout Symbol"},
      {2, "Circuit Diagram", "Circuit Diagram Library", "Circuit Diagram Symbol"},
      {3, "System Block", "System Block Library", "System Block Symbol"},
      {4, "Clip Art", "Clip Art Library", "Clip Art Symbol"},
      {5, "caller's", "caller's", "caller's"},
      {-1, "caller's", "caller's", "caller's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    // Filled beforehand to show that an unknown category, 5 or -1, leaves the caller's string
    // untouched and does not empty it.
    std::string name = "caller's", library = "caller's", symbol = "caller's";
    hook.GetLibraryGroupName(c.category, name);
    hook.GetLibraryGroupTitle(c.category, library);
    hook.GetSymbolGroupTitle(c.category, symbol);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(library, c.library);
    EXPECT_EQ(symbol, c.symbol);
  }
}

TEST(UserHookNames, LayersWithoutAView)
{
  TUserHook& hook = Hook();
  // The active view is global, so it is cleared here in case an earlier test left one.
  DocState().ActiveView = nullptr;
  EXPECT_EQ(hook.GetTextLayer(), 14) << "graphic design without a view";
  EXPECT_EQ(hook.GetDrawingLayer(), 14);
  EXPECT_EQ(hook.GetPictureLayer(), 14);
  EXPECT_EQ(hook.GetPrintLayerA(), 12);
  EXPECT_EQ(hook.GetPrintLayerB(), 15);
}

// The pivot of a group whose origin pin lies at (25..35, 10..30) of a 100 x 200 group: its
// centre (30, 20) is (6000, 2000) on the 0..20000 scale, then turned back by the group's turns.
TEST(UserHookPivot, OriginPinCentreTurnedByTheGroupsOrientation)
{
  TCallLog log;
  TServiceScope<TRecordingDrawing> drawing(log);
  TServiceScope<TRecordingCircuit> circuit(log);
  TUserHook& hook = Hook();
  TAfxDocumentObj group, otherPin, originPin, plain;
  // The group lies at (1000, 1000), but the rectangles of its members count from its own corner,
  // so its position must not enter the result.
  group.CreateRect({1000, 1000, 1100, 1200});
  otherPin.CreateRect({0, 0, 10, 10});
  originPin.CreateRect({25, 10, 35, 30});
  plain.CreateRect({50, 50, 60, 60});
  // The origin pin comes last: a plain member and a pin of another kind have to be passed over on
  // the way to it.
  drawing->members[&group] = {&plain, &otherPin, &originPin};
  circuit->pinKinds[&otherPin] = 1;
  circuit->pinKinds[&originPin] = PinKindSymbolOrigin;
  // Each turn takes (x, y) to (y, 20000 - x): (6000, 2000) becomes (2000, 14000), then (14000,
  // 18000), then (18000, 6000).
  const struct
  {
    uint8_t turns;
    TPoint pivot;
  } cases[] = {
      {0, {6000, 2000}},
      {1, {2000, 14000}},
      {2, {14000, 18000}},
      {3, {18000, 6000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.turns));
    group.QuarterTurns = c.turns;
    EXPECT_EQ(hook.FindConnectionPoint(&group), c.pivot);
    EXPECT_EQ(drawing->pivots[&group], c.pivot) << "stored in the group";
  }

  drawing->members[&group] = {&plain, &otherPin};
  // The turn makes no difference here, since the centre of the scale stays in place under it.
  group.QuarterTurns = 1;
  EXPECT_EQ(hook.FindConnectionPoint(&group), TPoint(10000, 10000)) << "the centre without one";

  // With no width the pivot falls back to the middle, 10000, across, while the height is still
  // worked out: the pin's centre at 20 of 100 gives 4000.
  TAfxDocumentObj flat;
  flat.CreateRect({0, 0, 0, 100});
  drawing->members[&flat] = {&originPin};
  EXPECT_EQ(hook.FindConnectionPoint(&flat), TPoint(10000, 4000))
      << "no division by a group without width";
}

TEST(UserHookPasteNumbering, EveryPastedSymbolTakesANumberItsPackageHasNotGiven)
{
  RegisterObjectKind(THookSymbolObj::StaticClass(), TObjectKind::Symbol);
  TCallLog log;
  TServiceScope<TRecordingCircuit> circuit(log);
  TUserHook& hook = Hook();
  THookSymbolObj entryA, entryB, entryC, gateA, gateB, single;
  TAfxDocumentObj entryD, entryE, notASymbol;
  // Numbering looks at the copies, not at the entries. entryC has no copy and entryD's copy is no
  // symbol, so both are left out; entryE is no symbol itself, but its copy is one and counts.
  entryA.PastedCopy = &gateA;
  entryB.PastedCopy = &gateB;
  entryE.PastedCopy = &single;
  entryD.PastedCopy = &notASymbol;
  circuit->numbers[&single] = 4; // a number the copy carried over from its original
  // Makes gateB a further gate of the package gateA begins, so it must take no number of its own.
  circuit->partners[&gateB] = &gateA;
  const std::vector<TAfxDocumentObj*> pasted{&entryA, &entryB, &entryC, &entryD, &entryE};

  circuit->numbering = false;
  hook.NumberPastedSymbols(pasted);
  EXPECT_TRUE(log.empty()) << "automatic numbering off";
  // With numbering off the linking step is left out as well, not only the numbers.
  EXPECT_TRUE(circuit->prepared.empty());

  circuit->numbering = true;
  hook.NumberPastedSymbols(pasted);
  EXPECT_EQ(circuit->prepared, (std::vector<TAfxDocumentObj*>{&gateA, &gateB, &single}))
      << "the paste's symbols are linked among themselves first";
  EXPECT_EQ(log, (TCallLog{"number", "number"})) << "the second gate goes with the first";
  // The recorder hands out 99. gateA gets it, gateB stays at 0 because its package already has a
  // number, and single loses the 4 it brought along for a new one.
  EXPECT_EQ(circuit->numbers[&gateA], 99);
  EXPECT_EQ(circuit->numbers[&gateB], 0);
  EXPECT_EQ(circuit->numbers[&single], 99);
}

TEST(UserHookInsertOffset, FirstSymbolOfTheListedDocumentOnTheCentre)
{
  TCallLog log;
  TServiceScope<TRecordingCircuit> circuit(log);
  circuit->symbolReference = {500, -300};
  TUserHook& hook = Hook();
  TDocFixture item;
  const auto& documents = DocState().DocumentList;
  // The list is shared by the whole program and may hold other documents, so the place of this one
  // is looked up and not taken to be 0.
  const int32_t index =
      int32_t(std::find(documents.begin(), documents.end(), item.doc) - documents.begin());
  const int32_t centre = PackPoint({-100, 200});
  // Two coordinates share one 32-bit number, so this makes sure that a negative half keeps its
  // sign and does not disturb the other.
  EXPECT_EQ(UnpackPoint(centre), TPoint(-100, 200));
  // The symbol's reference point less the centre: 500 - (-100) = 600 across and -300 - 200 = -500
  // down.
  EXPECT_EQ(hook.GetInsertOffset(index, PackPoint({0, 0}), PackPoint({10, 10}), centre),
            TPoint(600, -500));
  // The size of the list is the first index past its end. This and -1 below are the two nearest
  // misses, and both give a zero offset.
  EXPECT_EQ(hook.GetInsertOffset(int32_t(documents.size()), 0, 0, centre), TPoint(0, 0))
      << "no such document";
  EXPECT_EQ(hook.GetInsertOffset(-1, 0, 0, centre), TPoint(0, 0));
}

TEST(LowResourcesWarning, BelowTenPercentOnceInTenMinutes)
{
  TResources resources;
  TCallLog log;
  TLoggedMessages boxes(log, mrOk);

  resources.percent = 10;
  CheckLowResources();
  EXPECT_TRUE(log.empty()) << "10 % is enough";

  resources.percent = 9;
  CheckLowResources();
  EXPECT_EQ(log, TCallLog{LowResourcesText});
  // The clock stands still while the box is up, so this is both when the warning opened and when
  // it closed.
  const auto closed = resources.now;

  resources.now = closed + 5min;
  CheckLowResources();
  // Exactly ten minutes still counts as within the pause; the warning returns only one second
  // later, below.
  resources.now = closed + 10min;
  CheckLowResources();
  EXPECT_EQ(log.size(), 1u) << "not again within ten minutes of the last one";

  resources.now = closed + 10min + 1s;
  CheckLowResources();
  EXPECT_EQ(log.size(), 2u);
}

TEST(LowResourcesWarning, OneAtATime)
{
  TResources resources;
  resources.percent = 3;
  int shown = 0;
  // Put back by hand below, because the handler refers to the local counter and must not outlive
  // it.
  const TMessageBoxHandler previous = SetMessageBoxHandler(
      [&](const std::string&, TMessageKind kind, TMessageButtons buttons, int32_t, int, int) {
        ++shown;
        EXPECT_EQ(kind, mkInformation);
        EXPECT_EQ(buttons, mbOK);
        // An idle moment under the box itself.
        CheckLowResources();
        return int16_t(mrOk);
      });
  // The reading stays at 3 % while the box is open, so the check inside the handler meets the same
  // shortage. If it were not held back, each box would open another and the test would not return.
  CheckLowResources();
  SetMessageBoxHandler(previous);
  EXPECT_EQ(shown, 1);
}

class UserHookTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    ForgetChanges();
    ShellFixture::TearDown();
  }
};

TEST_F(UserHookTest, IdleWorksInItsOrderWithAnActiveView)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  TCallLog log;
  TResources resources;
  TLoggedMessages boxes(log, mrOk);
  TPartsBinScope bin(log);
  TServiceScope<TRecordingRouter> router(log);
  TServiceScope<TRecordingCircuit> circuit(log);
  TServiceScope<TRecordingShellForms> forms(log);

  // Without a view only the framework's part runs.
  resources.percent = 9;
  RequestTipOfTheDay();
  bool done = false;
  ApplicationHook().Idle(done);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(done);

  f.OpenDocumentFile(path);
  auto* doc = dynamic_cast<TDocument*>(ActiveDocument());
  ASSERT_NE(doc, nullptr);
  // Every condition for idle work is set at once, so that the log shows the complete sequence.
  doc->NetsNeedOptimising = true;
  doc->JunctionsOutOfDate = true;
  RoutingInProgress = true;
  RoutingFinished = true;
  // Opening the document may have written to the log too; only the idle run is to be compared.
  log.clear();
  ApplicationHook().Idle(done);
  EXPECT_TRUE(done) << "the loop waits for the next message";
  // The order is part of the check: the warning comes first, nets are optimised before the
  // junctions are brought up to date, the parts bin resumes after both, and the tip comes last.
  EXPECT_EQ(log, (TCallLog{LowResourcesText, "relayout parts bin", "optimise silently", "junctions",
                           "resume parts bin", "tip"}));
  EXPECT_FALSE(RoutingInProgress);
  EXPECT_FALSE(RoutingFinished);
  EXPECT_FALSE(doc->JunctionsOutOfDate);

  log.clear();
  router->autoOptimize = false;
  // The reading is still 9 % and the clock has not moved, so it is the ten-minute pause that keeps
  // the warning away.
  ApplicationHook().Idle(done);
  EXPECT_EQ(log, (TCallLog{"relayout parts bin", "resume parts bin"}))
      << "the tip once, the warning not within ten minutes, no optimising when switched off";
}

TEST_F(UserHookTest, FileDialogsStartInTheConfiguredFolder)
{
  Start({"-e"});
  QFileDialog dialog;
  dialog.setDirectory(QDir::tempPath());
  // The last dialog confirmed (by a test run before, say) ended in the same folder.
  ApplicationHook().AfterOpenDialog(&dialog, "Files", "");
  // Written after the program has started, so the hook must look the folder up when a dialog opens
  // and not once at the start.
  WriteConfig("[General]\nCreateNew=0\nFileDir=\n");
  ApplicationHook().BeforeOpenDialog(&dialog, "Files", "");
  EXPECT_EQ(dialog.directory().absolutePath(), QDir(QDir::tempPath()).absolutePath())
      << "an empty folder changes nothing";

  const QString folder = dir.filePath("circuits");
  ASSERT_TRUE(QDir().mkpath(folder));
  WriteConfig("[General]\nCreateNew=0\nFileDir=" + folder.toStdString() + "\n");
  ApplicationHook().BeforeOpenDialog(&dialog, "Files", "");
  EXPECT_EQ(dialog.directory().absolutePath(), folder);
  // Moved away again, so that the check after BeforeSaveDialog cannot pass on what the open
  // dialog's call left behind.
  dialog.setDirectory(QDir::tempPath());
  ApplicationHook().BeforeSaveDialog(&dialog, "Files", "");
  EXPECT_EQ(dialog.directory().absolutePath(), folder);
}

TEST_F(UserHookTest, AFileDialogStartsWhereTheLastConfirmedOneEnded)
{
  Start({"-e"});
  WriteConfig("[General]\nCreateNew=0\nFileDir=\n");
  const QString saved = dir.filePath("boards");
  ASSERT_TRUE(QDir().mkpath(saved));
  QFileDialog save;
  save.setDirectory(QDir::tempPath());
  // A name typed with its folder: the dialog's own folder stays where it was.
  save.selectFile(saved + "/board.zqz");
  // The folder to remember has to come from the chosen file's path, since the dialog's own
  // directory is still the temporary one.
  ApplicationHook().AfterSaveDialog(&save, "Files", "");
  QFileDialog open;
  // Set to another folder first, so that only the hook can have brought the dialog to the
  // remembered one.
  open.setDirectory(QDir::tempPath());
  ApplicationHook().BeforeOpenDialog(&open, "Files", "");
  EXPECT_EQ(open.directory().absolutePath(), saved) << "where the user saved last";

  const QString configured = dir.filePath("circuits");
  ASSERT_TRUE(QDir().mkpath(configured));
  WriteConfig("[General]\nCreateNew=0\nFileDir=" + configured.toStdString() + "\n");
  // The remembered folder is still there from above; this shows that it only counts while FileDir
  // is empty.
  ApplicationHook().BeforeSaveDialog(&open, "Files", "");
  EXPECT_EQ(open.directory().absolutePath(), configured) << "the configured folder comes first";

}

TEST_F(UserHookTest, PrintDialogIsMadeOnceAndReleased)
{
  TCallLog log;
  TServiceScope<TRecordingBom> bom(log);
  QDialog* first = ApplicationHook().CreatePrintDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ApplicationHook().CreatePrintDialog(), first);
  EXPECT_EQ(bom->printFormsMade, 1);
  // A QPointer turns null when its object is deleted, so it can be asked after the release, when
  // first may no longer be used.
  QPointer<QDialog> watched(first);
  ApplicationHook().ReleasePrintDialog();
  EXPECT_TRUE(watched.isNull()) << "freed";
  // The hook must forget the freed dialog as well as delete it; the count of two shows that a new
  // one was made and the old pointer not handed out again.
  ASSERT_NE(ApplicationHook().CreatePrintDialog(), nullptr);
  EXPECT_EQ(bom->printFormsMade, 2);
  // Released while the recording service that made it is still in place.
  ApplicationHook().ReleasePrintDialog();
}

TEST_F(UserHookTest, BillOfMaterialsPrintsInAJobTitledAfterTheDocument)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  f.OpenDocumentFile(path);
  TCallLog log;
  TServiceScope<TRecordingBom> bom(log);
  const TPrintJobRunner previous =
      SetPrintJobRunner([&](const std::string& title, const std::function<void()>& pageLoop) {
        log.push_back("job " + title);
        pageLoop();
        log.push_back("job ends");
      });
  ApplicationHook().PrintCustom();
  // Restored before the test ends, since the runner refers to the local log.
  SetPrintJobRunner(previous);
  EXPECT_EQ(log, (TCallLog{"job Tessarix - " + ActiveDocument()->GetDisplayTitle(), "print bom",
                           "job ends"}));
}

TEST_F(UserHookTest, UndoRebuildsTheBillOfMaterialsOnlyWhenThereWasSomethingToUndo)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  f.OpenDocumentFile(path);
  TCallLog log;
  TServiceScope<TRecordingBom> bom(log);
  ApplicationHook().EditUndo();
  // With nothing stored the page is not swapped, so there is no reason to rebuild any bill of
  // materials.
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(StoreUndo(ActiveDocument(), "Move"));
  ApplicationHook().EditUndo();
  EXPECT_EQ(log, (TCallLog{"view bom", "bom"})) << "the view's after the page swap, then all";
}

TEST_F(UserHookTest, TheBillOfMaterialsIsCopiedAsTextAndTakesNoPaste)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  f.OpenDocumentFile(path);
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  ASSERT_NE(view, nullptr);
  TCallLog log;
  TServiceScope<TRecordingBom> bom(log);
  TServiceScope<TRecordingDrawing> drawing(log);
  UpdateAcceptedPasteFormats();
  SetViewMode(*view, BillOfMaterialsMode);
  // Switching the mode may write to the log by itself; only the commands that follow are compared.
  log.clear();
  ApplicationHook().EditCut();
  ApplicationHook().EditCopy();
  // The clipboard holds text that could be pasted, as the same paste in design mode shows below,
  // so it is the view's mode that keeps the page empty.
  QGuiApplication::clipboard()->setText("word");
  ApplicationHook().EditPaste();
  // Cut and copy leave the same entry: in this mode cutting only copies.
  EXPECT_EQ(log, (TCallLog{"copy bom", "copy bom"}));
  EXPECT_TRUE(view->GetPage()->Objects.empty()) << "nothing pasted into the bill of materials";

  SetViewMode(*view, DesignMode);
  log.clear();
  ApplicationHook().EditPaste();
  EXPECT_EQ(view->GetPage()->Objects.size(), 1u);
  EXPECT_EQ(log, TCallLog{"bom"}) << "the bills of materials follow the paste";
  // The clipboard belongs to the application and not to the test, so the word is taken off before
  // the next test runs.
  QGuiApplication::clipboard()->clear();
  UpdateAcceptedPasteFormats();
}

TEST_F(UserHookTest, ClosedPartsBinIsOfferedOnceTheStartUpIsOver)
{
  TMainForm& f = Start({"-e"});
  TCallLog log;
  // The bin has to be closed to begin with, or the missing question during the start-up would
  // prove nothing.
  ASSERT_FALSE(f.LibrarySplit->IsOpen());
  {
    TLoggedMessages boxes(log, mrNo);
    // The mark is global; it is taken back right after the call and before any check.
    StartupInProgress = true;
    ApplicationHook().EnsurePartsBinOpen();
    StartupInProgress = false;
    EXPECT_TRUE(log.empty()) << "not during the start-up";
    ApplicationHook().EnsurePartsBinOpen();
    EXPECT_EQ(log, TCallLog{"box: The parts bin is currently closed. Do you wish to open it now?"});
    EXPECT_FALSE(f.LibrarySplit->IsOpen());
  }
  {
    TLoggedMessages boxes(log, mrYes);
    // The answer is Yes this time, so the bin opens within the call itself, with no idle run in
    // between.
    ApplicationHook().EnsurePartsBinOpen();
    EXPECT_TRUE(f.LibrarySplit->IsOpen());
    log.clear();
    ApplicationHook().EnsurePartsBinOpen();
    EXPECT_TRUE(log.empty()) << "an open bin is not asked about";
  }
}

TEST_F(UserHookTest, StartUpTipComesBackAfterACancelledOpen)
{
  Start({"-e"});
  // Takes away any request still waiting, from the start of the program or an earlier test, so
  // that the next check begins with none.
  TakeTipOfTheDayRequest();
  // A cancelled open may keep alive a request that exists but must not create one.
  ApplicationHook().FileOpenCancelled();
  EXPECT_FALSE(TipOfTheDayPending()) << "no tip was asked for";
  RequestTipOfTheDay();
  ApplicationHook().FileOpenCancelled();
  EXPECT_TRUE(TakeTipOfTheDayRequest());
}

} // namespace
} // namespace tsx
