// The pin tool driven as a user drives it: a press, a drag and a release in a view, with the
// Edit Pin dialog's answer given by a stand-in, and the question about hidden pins.
#include "pcb/circuit/pin_tool.h"

#include "symbol_fixture.h"

#include "framework/document/undo_buffer.h"
#include "framework/view/view_fixture.h"
#include "pcb/circuit/pin_dialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace tsx {

namespace {

// Drives the shared pin tool with real mouse calls while the fixture answers for the dialog, the
// pin switches and the command that shows pins. A test sets answer and pinsShown, places a pin,
// then looks at the page and at what was recorded in proposed and turnedOn.
struct PinToolTest : ::testing::Test, TSymbolTest
{
  TViewFixture f{{4000, 4000}, 400, 400, false};
  TPinTool& tool = PinTool();
  // The dialog's answer: the kind and number chosen, or nothing for Cancel.
  std::optional<std::pair<uint8_t, int16_t>> answer;
  // What the tool offered at each opening of the dialog, recorded before the answer is looked at,
  // so cancelled openings count too.
  std::vector<std::pair<uint8_t, int16_t>> proposed;
  TEditNewPinHandler previousDialog;
  TPinDisplayQuery previousDisplay;
  // Read afresh at each query, so a test can change it between two pins.
  bool pinsShown = true;
  // The views whose pins were to be shown. The handler just notes them and leaves pinsShown alone,
  // so the next pin raises the question again.
  std::vector<TAfxDocumentView*> turnedOn;
  TShowPinsHandler previousShow;

  void SetUp() override
  {
    DocState().ActiveView = f.view;
    DefaultPinKind() = pkPcb;
    DefaultPinNumber() = 1;
    // The two references carry the proposal in and the choice out. Returning false stands for
    // Cancel and leaves both untouched.
    previousDialog = SetEditNewPinHandler([this](uint8_t& kind, int16_t& number) {
      proposed.emplace_back(kind, number);
      if (!answer) return false;
      kind = answer->first;
      number = answer->second;
      return true;
    });
    previousDisplay = SetPinDisplayQuery([this](const TAfxDocumentView&) {
      TPinDisplay d;
      d.ShowPins = pinsShown;
      return d;
    });
    previousShow =
        SetShowPinsHandler([this](TAfxDocumentView& view) { turnedOn.push_back(&view); });
    TAfxTool::MakeCurrent(&tool);
  }
  void TearDown() override
  {
    // The tool is left first, while the fixture's handlers are still in place. Those handlers
    // capture this fixture, so they have to be gone before it is destroyed.
    TAfxTool::MakeCurrent(&DefaultTool());
    SetEditNewPinHandler(std::move(previousDialog));
    SetPinDisplayQuery(std::move(previousDisplay));
    SetShowPinsHandler(std::move(previousShow));
    DefaultPinKind() = pkPcb;
    DefaultPinNumber() = 1;
    DocState().ActiveView = nullptr;
  }
  // One whole gesture, from the approach to the release. The dialog's answer has to be set
  // beforehand, because it is asked for inside MouseUp.
  void Place(TPoint press, TPoint release)
  {
    tool.MouseMove(f.view, 0, press.x, press.y);
    tool.MouseDown(f.view, mbLeft, 0, press.x, press.y);
    tool.MouseMove(f.view, 0, release.x, release.y);
    tool.MouseUp(f.view, mbLeft, 0, release.x, release.y);
  }
  // The pins in page order. The page owns them, and objects of other classes are passed over.
  std::vector<TPinObj*> Pins()
  {
    std::vector<TPinObj*> out;
    for (auto& o : f.page().Objects)
      if (auto* p = dynamic_cast<TPinObj*>(o.get())) out.push_back(p);
    return out;
  }
};

} // namespace

TEST_F(PinToolTest, ReleaseAsksForTheKindAndPlacesThePinWhereThePointerLeftIt)
{
  answer = {{pkInput, 5}};
  tool.MouseDown(f.view, mbLeft, 0, 1000, 1000);
  EXPECT_TRUE(tool.Placing);
  EXPECT_EQ(ToolHintText, PinPlacingHint);
  EXPECT_TRUE(f.page().Objects.empty()) << "not in the document while it is dragged";
  tool.MouseMove(f.view, 0, 1500, 1200);
  tool.MouseUp(f.view, mbLeft, 0, 1500, 1200);

  // The dialog is offered the defaults from SetUp, not the answer.
  EXPECT_EQ(proposed, (std::vector<std::pair<uint8_t, int16_t>>{{pkPcb, 1}}));
  const auto pins = Pins();
  ASSERT_EQ(pins.size(), 1u);
  // The release point (1500, 1200) counts, not the press point: 30 units to each side of it.
  EXPECT_EQ(pins[0]->Bounds, (TRect{1470, 1170, 1530, 1230}));
  EXPECT_EQ(pins[0]->PinKind, pkInput);
  EXPECT_EQ(pins[0]->PinNumber, 5);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{pins[0]}));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Insert Pin");
  EXPECT_EQ(ToolHintText, PinIdleHint);
  EXPECT_FALSE(tool.Placing);
  EXPECT_EQ(tool.Pin, nullptr);
  EXPECT_EQ(DefaultPinKind(), pkInput);
  // One more than the 5 chosen in the dialog, and not one more than the 1 proposed.
  EXPECT_EQ(DefaultPinNumber(), 6);
}

TEST_F(PinToolTest, TheNextProposalFollowsThePinPlaced)
{
  const struct
  {
    const char* name;
    uint8_t kind;
    int16_t number;
    int16_t next;
  } cases[] = {
      {"5 proposes 6", pkOutput, 5, 6},
      {"97 proposes 98", pkPcb, 97, 98},
      {"98 starts again at 1", pkPcb, 98, 1},
      {"99 starts again at 1", pkPower, 99, 1},
      {"an origin keeps the proposal", pkOrigin, 0, 42},
      {"a system block keeps it too", pkSystemBlock, 0, 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so that a kind which leaves the proposal alone shows as 42. For
    // numbered kinds the next number is one higher up to 97; from 98 on it is 1, so 99 can be
    // chosen but is not proposed.
    DefaultPinNumber() = 42;
    answer = {{c.kind, c.number}};
    Place({1000, 1000}, {1000, 1000});
    EXPECT_EQ(DefaultPinKind(), c.kind);
    EXPECT_EQ(DefaultPinNumber(), c.next);
  }
  EXPECT_EQ(Pins().size(), std::size(cases));
}

TEST_F(PinToolTest, CancellingTheDialogFreesThePinAndChangesNothing)
{
  // Cleared first, so that a cancelled pin which marked the document would be noticed.
  f.doc->Modified = false;
  answer.reset();
  Place({1000, 1000}, {1200, 1000});
  EXPECT_EQ(proposed.size(), 1u);
  EXPECT_TRUE(f.page().Objects.empty());
  EXPECT_EQ(tool.Pin, nullptr) << "the tool holds no pin any more";
  EXPECT_FALSE(tool.Placing);
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "Can't Undo") << "no undo step for nothing";
  EXPECT_EQ(DefaultPinKind(), pkPcb);
  EXPECT_EQ(DefaultPinNumber(), 1);
  EXPECT_EQ(ToolHintText, PinIdleHint);
}

TEST_F(PinToolTest, LeavingTheToolMidDragDropsThePin)
{
  tool.MouseDown(f.view, mbLeft, 0, 1000, 1000);
  ASSERT_NE(tool.Pin, nullptr);
  // There is no release here: changing tools has to end the drag, and the pin goes without the
  // dialog being asked.
  TAfxTool::MakeCurrent(&DefaultTool());
  EXPECT_EQ(tool.Pin, nullptr);
  EXPECT_FALSE(tool.Placing);
  EXPECT_TRUE(f.page().Objects.empty());
}

TEST_F(PinToolTest, HiddenPinsAreOfferedForDisplayAfterAPinIsPlaced)
{
  pinsShown = false;
  answer = {{pkPcb, 1}};
  const struct
  {
    const char* name;
    int16_t reply;
    size_t turnedOn;
  } cases[] = {{"yes shows them", mrYes, 1}, {"no leaves them", mrNo, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    turnedOn.clear();
    // Lives for one case, answers the question with that case's reply and keeps the texts shown.
    TMessageRecorder messages(c.reply);
    Place({1000, 1000}, {1000, 1000});
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{
                  "Symbol pins are currently hidden. Do you wish to display them now?"}));
    EXPECT_EQ(turnedOn.size(), c.turnedOn);
    if (c.turnedOn) EXPECT_TRUE(f.view->Selection.empty()) << "the selection is cleared";
  }
  pinsShown = true;
  // Covers both placements below, so its list has to stay empty through the shown pin and through
  // the cancelled one.
  TMessageRecorder quiet;
  Place({1000, 1000}, {1000, 1000});
  EXPECT_TRUE(quiet.messages.empty()) << "shown pins need no question";
  // With the pins hidden again, Cancel is the sole reason left for silence: the question follows a
  // placed pin, not the release of the button.
  answer.reset();
  pinsShown = false;
  Place({1000, 1000}, {1000, 1000});
  EXPECT_TRUE(quiet.messages.empty()) << "nor does a cancelled pin";
}

} // namespace tsx
