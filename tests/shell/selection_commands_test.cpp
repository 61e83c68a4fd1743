// The commands on the selection: turns, flips, Clear Transformations, Pull onto Grid, Send to
// Layer, Lock and Unlock on small selections against worked results, each with its undo step;
// and, in the running program, the Edit and PCB menu items that reach them.
#include "shell/main_window/selection_commands.h"

#include "document_fixture.h"
#include "document_window_fixture.h"
#include "drawing/groups/group_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/main_window_redraw.h"
#include "framework/document/test_objects.h"
#include "framework/document/undo_buffer.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_obj.h"
#include "shell/options/general_options.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <cstdlib>
#include <functional>

namespace tsx {

namespace {

// An object that keeps its layer, as vias, nets and symbols do.
class TFixedLayerObj : public TKindTestObj
{
  TSX_PERSISTENT(TFixedLayerObj, TKindTestObj)
public:
  // This answer makes Send to Layer leave the object where it is and report it, which the mixed
  // and the fixed cases rely on.
  bool CanChangeLayer() override { return false; }
};

// An object anchored at its middle, as a pad is.
class TCentredObj : public TKindTestObj
{
  TSX_PERSISTENT(TCentredObj, TKindTestObj)
public:
  // The value is relative to the object and not a position on the page: with bounds from (100,
  // 100) to (160, 140) the anchor lies at (130, 120).
  TPoint GetAnchor() override { return {10000, 10000}; }
};

// What a command may change of an object, to compare states of a page whose objects undo
// replaced.
struct TObjectState
{
  TRect bounds;
  int layer;
  // Counted in quarter turns clockwise: one RotateRight on a new object gives 1.
  int turns;
  bool flipX, flipY, locked;
  bool operator==(const TObjectState&) const = default;
};

// The states are plain copies in page order, so they stay usable after undo has replaced the
// objects. Comparing two lists therefore also checks the number of objects and their order.
std::vector<TObjectState> StatesOf(const TAfxDocumentPage& page)
{
  std::vector<TObjectState> out;
  for (auto& o : page.Objects)
    out.push_back({o->Bounds, o->Layer, o->QuarterTurns, o->FlipX, o->FlipY, o->Locked});
  return out;
}

// A document window counts as open while it lives.
struct TOneDocumentWindow
{
  TMainWindowHandlers previous;
  // The commands do nothing without a document window, and this fixture has no real one, so the
  // count is answered with 1. Handlers that are not set here keep their default values until the
  // destructor restores the earlier set.
  TOneDocumentWindow()
  {
    TMainWindowHandlers h;
    h.DocumentWindowCount = [] { return 1; };
    previous = SetMainWindowHandlers(h);
  }
  ~TOneDocumentWindow() { SetMainWindowHandlers(previous); }
};

struct SelectionCommandsFixture : TShellViewFixture
{
  // A member is built after the base class and destroyed before it, so the pretended window exists
  // only while the view fixture does.
  TOneDocumentWindow window;
  SelectionCommandsFixture()
  {
    // The static initialiser runs once per process, although the tests build a new fixture for
    // each table case. This keeps the two classes from being registered again.
    static const bool registered = (RegisterStreamClass(5311, TFixedLayerObj::StaticClass()),
                                    RegisterStreamClass(5312, TCentredObj::StaticClass()), true);
    (void)registered;
    GeneralOptions.InfoMsgs = true;
  }
  // One test switches the global setting off for some of its cases; the destructor keeps that from
  // reaching the next test.
  ~SelectionCommandsFixture() { GeneralOptions.InfoMsgs = true; }
  // With true, Select adds to the selection instead of replacing it, so the old selection has to
  // be cleared first.
  void SelectOnly(std::initializer_list<TAfxDocumentObj*> list)
  {
    view->ClearSelection();
    for (TAfxDocumentObj* o : list)
      view->Select(o, true);
  }
  // Runs the command, checks that undo brings back the states from before it, and answers the
  // states just after it.
  std::vector<TObjectState> RunAndUndo(const std::function<void()>& command, const char* caption)
  {
    // The page is asked for again at each use and only copied states are kept, so nothing here
    // depends on objects that undo may replace.
    const std::vector<TObjectState> before = StatesOf(*doc->FirstPage());
    command();
    const std::vector<TObjectState> after = StatesOf(*doc->FirstPage());
    EXPECT_EQ(doc->UndoBuffer.Caption, caption);
    // Exactly one step is taken back, so a command that split its work over two steps would fail
    // the comparison that follows.
    UndoLastCommand(doc->UndoBuffer);
    EXPECT_EQ(StatesOf(*doc->FirstPage()), before) << "undo restores exactly";
    // The states answered are those from before the undo; the page itself is already back at its
    // old state. Pointers a test obtained earlier may no longer belong to the page.
    return after;
  }
};

constexpr TRect Wide{100, 100, 300, 200}; // 200 x 100, middle (200, 150)

} // namespace

TEST(SelectionCommands, TurnsAndFlipsGiveTheWorkedBoundsTurnsAndFlipsAndUndoExactly)
{
  // The cases start from bounds (150, 50, 250, 250), one quarter turn, flipped in X. Turning
  // clockwise makes that two turns with bounds Wide, and the flip passes to Y. Going from one turn
  // to three is a half turn, so bounds and flip stay. Flip X takes the X flip away again, Flip Y
  // adds one in Y, and neither changes the turns.
  const struct
  {
    const char* what;
    std::function<void()> command;
    const char* caption;
    TObjectState result; // of an object at Wide turned once clockwise and flipped in Y first
  } cases[] = {
      {"Rotate Clockwise", RotateClockwiseCommand, "Rotate", {Wide, 14, 2, false, true, false}},
      {"Rotate Anti-Clockwise",
       RotateAntiClockwiseCommand,
       "Rotate",
       {Wide, 14, 0, false, true, false}},
      {"Set Orientation 270 (a half turn on)",
       [] { SetOrientationCommand(3); },
       "Rotate",
       {{150, 50, 250, 250}, 14, 3, true, false, false}},
      {"Flip X", FlipXCommand, "Mirror", {{150, 50, 250, 250}, 14, 1, false, false, false}},
      {"Flip Y", FlipYCommand, "Mirror", {{150, 50, 250, 250}, 14, 1, true, true, false}},
      {"Clear Transformations",
       ClearTransformationsCommand,
       "Clear Transformations",
       {Wide, 14, 0, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SelectionCommandsFixture f;
    TKindTestObj* o = f.Add(Wide);
    // The flip is set before the turn so that the start state also exercises the exchange of the
    // two flip axes.
    o->FlipY = true;
    o->RotateRight(); // about its middle: 100 x 200, and the flip moves to X
    ASSERT_EQ(o->Bounds, (TRect{150, 50, 250, 250}));
    ASSERT_TRUE(o->FlipX);
    // A second object that is not selected shows whether a command goes beyond the selection.
    TKindTestObj* other = f.Add({1000, 1000, 1100, 1040});
    f.SelectOnly({o});
    const auto after = f.RunAndUndo(c.command, c.caption);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], c.result);
    EXPECT_EQ(after[1], (TObjectState{{1000, 1000, 1100, 1040}, 14, 0, false, false, false}))
        << "an unselected object stays";
    (void)other;
  }
}

TEST(SelectionCommands, EveryCommandOnAnEmptySelectionSaysSoAndStoresNoUndoStep)
{
  // Commands that need an argument are wrapped in lambdas so that they can share the table. The
  // arguments do not matter, as the commands must stop before using them.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Set Orientation", [] { SetOrientationCommand(2); }},
      {"Rotate Clockwise", RotateClockwiseCommand},
      {"Rotate Anti-Clockwise", RotateAntiClockwiseCommand},
      {"Flip X", FlipXCommand},
      {"Flip Y", FlipYCommand},
      {"Clear Transformations", ClearTransformationsCommand},
      {"Convert Text to Shape", ConvertTextToShapeCommand},
      {"Pull onto Grid", PullOntoGridCommand},
      {"Send to Layer", [] { SendSelectionToLayer(4); }},
      {"Lock", LockCommand},
      {"Unlock", UnlockCommand},
  };
  for (const auto& [what, command] : commands) {
    SCOPED_TRACE(what);
    SelectionCommandsFixture f;
    // The page does hold an object, so it is the empty selection and not an empty page that makes
    // the commands refuse.
    f.Add(Wide);
    // Setting up the page may have marked the document as modified, so the flag is cleared to make
    // a change by the command visible.
    f.doc->Modified = false;
    TMessageRecorder messages;
    command();
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{
                  "Command unavailable: Select one or more objects on the circuit first"});
    EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
    EXPECT_FALSE(f.doc->Modified);
  }
  // Without a document window nothing at all happens.
  TShellViewFixture f;
  // This fixture does not pretend that a window is open, which is why the command must stay silent
  // instead of asking for a selection.
  TMessageRecorder messages;
  RotateClockwiseCommand();
  EXPECT_TRUE(messages.messages.empty());
}

TEST(SelectionCommands, ACommandThatWouldChangeNothingStoresNoUndoStep)
{
  // A turned object (a quarter turn, locked) and a plain one (locked), both on the grid.
  const struct
  {
    const char* what;
    std::function<void()> command;
    // These choose which of the two objects is selected, so that a case contains just the objects
    // its command has nothing to do for.
    bool turned, plain;
  } cases[] = {
      {"Set Orientation to the one it has", [] { SetOrientationCommand(1); }, true, false},
      {"Clear Transformations of nothing", ClearTransformationsCommand, false, true},
      {"Pull onto Grid of what lies on it", PullOntoGridCommand, true, true},
      {"Lock of the locked", LockCommand, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SelectionCommandsFixture f;
    // A spacing of 50 with one division gives grid points 50 units apart. The turned object, from
    // (150, 50) to (250, 250), and the plain one, from (400, 100) to (500, 200), both have their
    // corners on them.
    f.view->GridSpacingX = f.view->GridSpacingY = 50;
    f.view->GridDivisionsX = f.view->GridDivisionsY = 1;
    TKindTestObj* turned = f.Add(Wide);
    turned->RotateRight();
    // Both objects are locked beforehand so that the Lock case finds nothing left to change.
    turned->Locked = true;
    TKindTestObj* plain = f.Add({400, 100, 500, 200});
    plain->Locked = true;
    f.view->ClearSelection();
    if (c.turned) f.view->Select(turned, true);
    if (c.plain) f.view->Select(plain, true);
    f.doc->Modified = false;
    const std::vector<TObjectState> before = StatesOf(*f.doc->FirstPage());
    TMessageRecorder messages;
    c.command();
    EXPECT_EQ(StatesOf(*f.doc->FirstPage()), before);
    EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
    EXPECT_FALSE(f.doc->Modified);
    // Unlike an empty selection, a command without effect is no reason for a message.
    EXPECT_TRUE(messages.messages.empty());
  }
}

TEST(SelectionCommands, PullOntoGridPutsEachAnchorOnTheNearestGridPointKeepingTheSize)
{
  SelectionCommandsFixture f;
  f.view->GridSpacingX = f.view->GridSpacingY = 50;
  f.view->GridDivisionsX = f.view->GridDivisionsY = 1;
  // The nearest grid point to (112, 138) is (100, 150), as 112 is 12 from 100 and 38 from 150. The
  // object moves by (-12, 12) and becomes (100, 150, 200, 190).
  TKindTestObj* corner = f.Add({112, 138, 212, 178});             // anchor its corner
  // The middle (130, 120) is nearest to (150, 100), 20 units away in both directions. The object
  // moves by (20, -20), which leaves its own corner off the grid at (120, 80).
  TCentredObj* middle = f.Add<TCentredObj>({100, 100, 160, 140}); // anchor (130, 120)
  // This one is off the grid but not selected, so it must stay where it is.
  TKindTestObj* left = f.Add({10, 10, 20, 20});
  f.SelectOnly({corner, middle});
  const auto after = f.RunAndUndo(PullOntoGridCommand, "Pull onto Grid");
  EXPECT_EQ(after[0].bounds, (TRect{100, 150, 200, 190}));
  EXPECT_EQ(after[1].bounds, (TRect{120, 80, 180, 120})) << "middle on (150, 100)";
  EXPECT_EQ(after[2].bounds, (TRect{10, 10, 20, 20}));
  (void)left;
}

TEST(SelectionCommands, SendToLayerMovesWhatMayMoveAndReportsTheRest)
{
  // The cases combine what is selected with whether the target layer is shown and how the question
  // is answered. After No the objects have still gone to the hidden layer and leave the selection;
  // an object that cannot change its layer stays selected.
  const struct
  {
    const char* what;
    bool movable, fixed, infoMessages, layerShown;
    int16_t answer;
    std::vector<std::string> messages;
    bool undoStep;
    size_t selectedAfter;
  } cases[] = {
      {"one movable, shown", true, false, true, true, mrYes, {}, true, 1},
      {"a mix, information on",
       true,
       true,
       true,
       true,
       mrYes,
       {"One or more of the selected objects cannot be placed on a different layer"},
       true,
       2},
      {"a mix, information off", true, true, false, true, mrYes, {}, true, 2},
      {"only fixed: no question about the hidden layer",
       false,
       true,
       true,
       false,
       mrYes,
       {"This object cannot be placed on a different layer"},
       false,
       1},
      {"hidden layer shown on Yes",
       true,
       false,
       true,
       false,
       mrYes,
       {"The selection has been sent to a layer that is not currently visible. Do you wish to "
        "show this layer now?"},
       true,
       1},
      {"hidden layer left on No: the selection goes",
       true,
       false,
       true,
       false,
       mrNo,
       {"The selection has been sent to a layer that is not currently visible. Do you wish to "
        "show this layer now?"},
       true,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SelectionCommandsFixture f;
    GeneralOptions.InfoMsgs = c.infoMessages;
    f.view->SetLayerVisible(SolderLayer, c.layerShown);
    std::vector<TAfxDocumentObj*> selected;
    if (c.movable) selected.push_back(f.Add(Wide, 14));
    if (c.fixed) selected.push_back(f.Add<TFixedLayerObj>(Wide, 15));
    for (TAfxDocumentObj* o : selected)
      f.view->Select(o, true);
    const std::vector<TObjectState> before = StatesOf(*f.doc->FirstPage());
    // The recorder gives this answer to whatever is asked, so in cases that expect no question the
    // answer has no effect.
    TMessageRecorder messages(c.answer);
    SendSelectionToLayer(SolderLayer);
    EXPECT_EQ(messages.messages, c.messages);
    EXPECT_EQ(f.view->Selection.size(), c.selectedAfter);
    const auto after = StatesOf(*f.doc->FirstPage());
    if (c.movable) {
      EXPECT_EQ(after[0].layer, SolderLayer);
    }
    // The fixed object is added last, so back() finds it both when it is alone and when a movable
    // one comes before it.
    if (c.fixed) {
      EXPECT_EQ(after.back().layer, 15) << "the fixed object stays";
    }
    // The layer ends up visible if it was so before, or if something was sent there and the answer
    // was Yes. With only the fixed object on a hidden layer this is false || (false && true), so
    // it stays hidden.
    EXPECT_EQ(f.view->IsLayerVisible(SolderLayer),
              c.layerShown || (c.movable && c.answer == mrYes));
    EXPECT_EQ(f.doc->UndoBuffer.HasImage(), c.undoStep);
    // Without a stored step there is nothing to undo, so the rest applies only to the cases that
    // moved something.
    if (!c.undoStep) continue;
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Layer");
    UndoLastCommand(f.doc->UndoBuffer);
    EXPECT_EQ(StatesOf(*f.doc->FirstPage()), before);
  }
}

TEST(SelectionCommands, LockAndUnlockChangeTheFlagsAsOneUndoStep)
{
  SelectionCommandsFixture f;
  TKindTestObj* a = f.Add(Wide);
  TKindTestObj* b = f.Add({400, 100, 500, 200});
  // One object is locked and one is not, so both commands meet a mixed selection, and undo has to
  // bring back two different flags.
  b->Locked = true;
  f.SelectOnly({a, b});
  auto after = f.RunAndUndo(LockCommand, "Lock");
  EXPECT_TRUE(after[0].locked && after[1].locked);
  // RunAndUndo has undone the lock, and undo may have replaced the objects, so they are fetched
  // from the page instead of using a and b again.
  f.SelectOnly({f.doc->FirstPage()->Objects[0].get(), f.doc->FirstPage()->Objects[1].get()});
  after = f.RunAndUndo(UnlockCommand, "Unlock");
  EXPECT_FALSE(after[0].locked || after[1].locked);
}

TEST(SelectionCommands, TransformItemsFollowTheSelection)
{
  SelectionCommandsFixture f;
  TMessageRecorder messages(mrYes);
  TKindTestObj* o = f.Add(Wide);
  const char* items[] = {"ItemPullOntoGrid",
                         "SetOrientation0",
                         "SetOrientation270",
                         "ItemOrientationRight",
                         "ItemOrientationLeft",
                         "ItemMirrorX",
                         "ItemMirrorY",
                         "ItemMirrorRestore",
                         "SendToLayerSolder",
                         "SendToLayerSchematic"};
  // NotifySelectionChanged follows each change of the selection before the items are read. The
  // first round needs every item disabled, the second every item enabled.
  f.view->ClearSelection();
  f.view->NotifySelectionChanged();
  for (const char* item : items)
    EXPECT_FALSE(f.Enabled(item)) << item;
  f.view->Select(o, false);
  f.view->NotifySelectionChanged();
  for (const char* item : items)
    EXPECT_TRUE(f.Enabled(item)) << item;
  FindMenuItem("ItemOrientationRight")->trigger();
  EXPECT_EQ(f.doc->FirstPage()->Objects[0]->QuarterTurns, 1);
  // The rotation must have left the object selected, because the second command is triggered
  // without selecting it again.
  FindMenuItem("SendToLayerSchematic")->trigger();
  EXPECT_EQ(f.doc->FirstPage()->Objects[0]->Layer, CircuitLayer);
}

namespace {

class SelectionMenuTest : public DocumentWindowFixture
{
protected:
  // Unlike the shared view of the other menu fixture, the view is passed in, as the tests here
  // open a document of their own. The page takes ownership of the object.
  template <class T> T* AddToPage(TAfxDocumentView* v, std::unique_ptr<T> o)
  {
    return static_cast<T*>(v->Document->AddObjectToPage(v->Page, std::move(o)));
  }
};

} // namespace

TEST_F(SelectionMenuTest, TheEditMenuTurnsAndLayersTheSelectionInTheRunningProgram)
{
  TAfxDocumentView* v = OpenDocumentView("turns.zqz");
  ASSERT_TRUE(v);
  auto track = CreateTrackBetween({1000, 1000}, {1400, 1000});
  track->RecalcBounds(v, true, 0);
  TPCBTrackObj* t = AddToPage(v, std::move(track));
  // Bounds and end points are copied as values, since the track object may be gone once the
  // rotation has been undone.
  const TRect bounds = t->Bounds;
  const TPoint a = t->NodePosition(0), b = t->NodePosition(1);
  v->Select(t, false);
  v->NotifySelectionChanged();
  QAction* rotate = FindMenuItem("ItemOrientationRight");
  ASSERT_TRUE(rotate);
  ASSERT_TRUE(rotate->isEnabled());
  rotate->trigger();
  // A quarter turn about the middle of the bounds (to the unit): upright, 400 long.
  const TPoint c = t->NodePosition(0), d = t->NodePosition(1);
  // The track ran from x = 1000 to x = 1400, so after a quarter turn about its middle both ends
  // must lie at x = 1200, and the old length of 400 appears between their y values.
  EXPECT_EQ(c.x, 1200);
  EXPECT_EQ(d.x, 1200);
  EXPECT_EQ(std::abs(d.y - c.y), 400);
  // The middle may fall on half a unit, so the two sums may differ by one: bounds from 990 to 1011
  // add up to 2001, while ends at 800 and 1200 add up to 2000.
  EXPECT_LE(std::abs(c.y + d.y - (bounds.top + bounds.bottom)), 1);
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Rotate");
  FindMenuItem("EditUndo")->trigger();
  ASSERT_EQ(v->Page->Objects.size(), 1u);
  // The track is taken from the page again, as t may no longer be the object that the page holds
  // after the undo.
  auto* restored = dynamic_cast<TPCBTrackObj*>(v->Page->Objects[0].get());
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->Bounds, bounds);
  EXPECT_EQ(restored->NodePosition(0), a);
  EXPECT_EQ(restored->NodePosition(1), b);

  TAfxDocumentObj* back = v->Page->Objects[0].get();
  v->Select(back, false);
  v->NotifySelectionChanged();
  FindMenuItem("SendToLayerComponent")->trigger();
  EXPECT_EQ(back->Layer, ComponentLayer);

  // Ctrl+T, pressed on the main window, turns it back the other way.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form->windowHandle(), Qt::Key_T, Qt::ControlModifier);
  auto* turned = dynamic_cast<TPCBTrackObj*>(v->Page->Objects[0].get());
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->NodePosition(0).x, turned->NodePosition(1).x) << "upright";
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Rotate");
}

TEST_F(SelectionMenuTest, ConvertToTrackTurnsEachSelectedNetIntoATrack)
{
  TAfxDocumentView* v = OpenDocumentView("nets.zqz");
  ASSERT_TRUE(v);
  // The new tracks are expected on the current layer, so one is chosen that can be checked for at
  // the end.
  v->CurrentLayer = SolderLayer;
  TNetObj* n1 = AddToPage(v, CreateNetBetween({1000, 1000}, {2000, 1500}));
  TNetObj* n2 = AddToPage(v, CreateNetBetween({3000, 1500}, {2500, 1000}));
  auto made = CreateTrackBetween({500, 500}, {500, 900});
  made->RecalcBounds(v, true, 0);
  TPCBTrackObj* kept = AddToPage(v, std::move(made));
  QAction* convert = FindMenuItem("ToolsNetsConvertToTrack");
  ASSERT_TRUE(convert);
  // The Tools menu, which a user opens on the way to its Nets submenu, decides the item.
  QMenu* menu = FindMenuItem("DesignTools")->menu();
  ASSERT_TRUE(menu);

  // Only a track selected: nothing happens.
  v->Select(kept, false);
  // Selecting in code does not open the menu, so the signal is sent by hand before the item's
  // state is read.
  emit menu->aboutToShow();
  EXPECT_FALSE(convert->isEnabled());
  convert->trigger();
  EXPECT_EQ(v->Page->Objects.size(), 3u);
  EXPECT_FALSE(v->Document->UndoBuffer.HasImage());

  // The track stays selected along with the nets, so the command has to pick the nets out of a
  // mixed selection.
  v->Select(n1, true);
  v->Select(n2, true);
  emit menu->aboutToShow();
  EXPECT_TRUE(convert->isEnabled());
  convert->trigger();
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Convert Net to Track");
  EXPECT_TRUE(ObjectsOf<TNetObj>(*v->Page).empty());
  const auto tracks = ObjectsOf<TPCBTrackObj>(*v->Page);
  ASSERT_EQ(tracks.size(), 3u);
  // The old track comes first and is still the same object; the two new ones follow it in the
  // order of the nets, which is why the loop reads tracks[i + 1].
  EXPECT_EQ(tracks[0], kept);
  const std::pair<TPoint, TPoint> ends[] = {{{1000, 1000}, {2000, 1500}},
                                            {{3000, 1500}, {2500, 1000}}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TPCBTrackObj* n = tracks[i + 1];
    ASSERT_EQ(n->NodeCount(), 2);
    const TPoint a = n->NodePosition(0), b = n->NodePosition(1);
    // Either direction is accepted, because a track covers the same line whichever end is its
    // first node.
    EXPECT_TRUE((a == ends[i].first && b == ends[i].second) ||
                (a == ends[i].second && b == ends[i].first));
    EXPECT_EQ(n->Layer, SolderLayer);
  }
  EXPECT_EQ(v->Selection, (std::vector<TAfxDocumentObj*>{kept, tracks[1], tracks[2]}));
  // A single undo must bring back both nets and remove both new tracks, so the conversion is one
  // step however many nets were selected.
  FindMenuItem("EditUndo")->trigger();
  EXPECT_EQ(ObjectsOf<TNetObj>(*v->Page).size(), 2u);
  EXPECT_EQ(ObjectsOf<TPCBTrackObj>(*v->Page).size(), 1u);
}

TEST_F(SelectionMenuTest, FlipXOutlinesTextOntoTheHiddenSolderSideAskingOnce)
{
  TAfxDocumentView* v = OpenDocumentView("mirror.zqz");
  ASSERT_TRUE(v);
  v->CurrentLayer = ComponentLayer;
  // The ends differ in both x and y, so a flip in X can be told apart from no flip and from a flip
  // in Y.
  auto made = CreateTrackBetween({1000, 1000}, {1400, 1200});
  made->RecalcBounds(v, true, 0);
  TPCBTrackObj* line = AddToPage(v, std::move(made));
  line->Layer = ComponentLayer;
  const TRect lineBounds = line->Bounds;
  const TPoint a = line->NodePosition(0), b = line->NodePosition(1);
  // Two texts are needed to show that the question about the hidden layer is asked once for the
  // command and not once for each text.
  for (TPoint at : {TPoint{2000, 2000}, TPoint{2000, 3000}}) {
    auto t = std::make_unique<TAfxTextObj>();
    t->CreateText({at.x, at.y, at.x + 400, at.y + 150}, "AB");
    t->FontName = "Arial";
    t->FontSize = 10;
    t->Layer = DesignLayer;
    v->Select(AddToPage(v, std::move(t)), true);
  }
  v->Select(line, true);
  // The layer is hidden before the flip so that the outlined texts land on a layer that cannot be
  // seen, which is what raises the question.
  v->SetLayerVisible(SolderLayer, false);
  v->NotifySelectionChanged();
  TMessageRecorder messages(mrYes);
  QAction* flip = FindMenuItem("ItemMirrorX");
  ASSERT_TRUE(flip);
  ASSERT_TRUE(flip->isEnabled());
  flip->trigger();

  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"The mirrored text has been automatically placed on the "
                                     "solder side layer. This layer is currently hidden. Do you "
                                     "wish to show this layer now?"})
      << "asked once for both texts";
  EXPECT_TRUE(v->IsLayerVisible(SolderLayer));
  EXPECT_EQ(line->Layer, ComponentLayer) << "the line stays on its layer";
  EXPECT_EQ(line->Bounds, lineBounds) << "flipped in place";
  // The y values stay with their nodes while the positions change, so the ends have swapped sides:
  // node 0 goes from the left end to the right one at the same height.
  EXPECT_EQ(line->NodePosition(0).y, a.y);
  EXPECT_EQ(line->NodePosition(1).y, b.y);
  EXPECT_NE(line->NodePosition(0), a);
  EXPECT_TRUE(ObjectsOf<TAfxTextObj>(*v->Page).empty());
  const auto groups = ObjectsOf<TAfxGroupObj>(*v->Page);
  ASSERT_EQ(groups.size(), 2u);
  for (TAfxGroupObj* g : groups) {
    EXPECT_TRUE(g->FlipX);
    // Without this check the loop over the outlines would pass on an empty group.
    ASSERT_FALSE(g->Children.empty());
    for (auto& outline : g->Children)
      EXPECT_EQ(outline->Layer, SolderLayer) << "a group is on every layer; its outlines move";
  }
  // The groups take the place of the texts in the selection, and the line, although it was flipped
  // too, is no longer selected.
  EXPECT_EQ(v->Selection, (std::vector<TAfxDocumentObj*>{groups[0], groups[1]}));
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Convert Text") << "the step stored last";
}

} // namespace tsx
