// What a Make PCB run shows while it works: the status-bar progress (its texts, its steps and its
// end, also when the run fails) and the progress panel's rows at the closing message.
#include "make_pcb_fixture.h"

#include "pcb/circuit/numbering.h"

namespace tsx {
namespace {

// Follows a conversion from outside by two records: a log that collects the status-bar calls as
// strings, and a message-box handler that reads the state of every panel row while a message is
// up. The rows are read inside the handler because the panel is no longer shown once the run is
// over. One test takes a full run, one switches stages off, and one makes the run fail part-way
// and looks at the state it leaves behind.
class MakePcbProgress : public MakePcbFixture
{
protected:
  // The expected logs rest on these two components: they give the maximum, 2 + 7 = 9, and the two
  // `step` entries. Another part here changes both lists.
  void Circuit()
  {
    TAfxSymbolObj* r = AddPart("Resistor", {0, 0}, 1).front();
    TAfxSymbolObj* led = AddPart("LED (Red)", {1800, 0}, 1).front();
    Wire(*r, 2, *led, 1);
  }
};

TEST_F(MakePcbProgress, EveryStageStepsTheProgressAndMarksItsRow)
{
  std::vector<std::array<int, ConversionRowCount>> rowsAtMessage;
  SetMessageBoxHandler([&](const std::string& text, TMessageKind kind, TMessageButtons buttons,
                           int32_t, int, int) {
    messages.push_back({text, kind, buttons});
    std::array<int, ConversionRowCount> rows{};
    for (int row = 0; row < ConversionRowCount; ++row)
      rows[size_t(row)] = ConversionStepState(row);
    rowsAtMessage.push_back(rows);
    return int16_t(mrCancel);
  });
  Circuit();
  TProgressLog log;
  Convert();
  // The whole sequence is compared, so a call added, lost or moved fails the test. The log has to
  // exist before Convert, or the first calls would be missing from it.
  EXPECT_EQ(log.Calls, (std::vector<std::string>{
                           "begin Converting to PCB", "Creating document",
                           "begin Converting to PCB", "max 9", // two components + 7
                           "Ordering components", "Converting components", "step", "step",
                           "Initializing component placement", "Optimizing component placement",
                           "Adding VazarAdiro", "Generating netlist", "Converting connections",
                           "Optimizing netlist", "complete", "Initializing circuit", "end"}));
  ASSERT_EQ(rowsAtMessage.size(), 1u);
  EXPECT_EQ(rowsAtMessage[0], (std::array<int, ConversionRowCount>{
                                  csDone, csDone, csDone, csDone, csDone, csSwitchedOff}));
}

TEST_F(MakePcbProgress, StagesSwitchedOffLeaveTheirRowsAndTextsOut)
{
  // Set after the fixture's SetUp, which puts every option back to its default.
  CircuitDiagramOptions().AutoPlace = false;
  CircuitDiagramOptions().AutoNumber = false;
  CircuitDiagramOptions().AddConnections = false;
  std::array<int, ConversionRowCount> rows{};
  SetMessageBoxHandler([&](const std::string& text, TMessageKind kind, TMessageButtons buttons,
                           int32_t, int, int) {
    messages.push_back({text, kind, buttons});
    for (int row = 0; row < ConversionRowCount; ++row)
      rows[size_t(row)] = ConversionStepState(row);
    return int16_t(mrCancel);
  });
  Circuit();
  TProgressLog log;
  Convert();
  // Five texts of the full run are gone, from the placement's optimizing to the netlist's, yet the
  // maximum stays 9: it is not lowered for stages that are off.
  EXPECT_EQ(log.Calls, (std::vector<std::string>{
                           "begin Converting to PCB", "Creating document",
                           "begin Converting to PCB", "max 9", "Ordering components",
                           "Converting components", "step", "step",
                           "Initializing component placement", "complete",
                           "Initializing circuit", "end"}));
  // The board row waits for auto place, which is off; the connections row still runs and ends.
  EXPECT_EQ(rows, (std::array<int, ConversionRowCount>{csDone, csSwitchedOff, csPending,
                                                       csSwitchedOff, csDone, csSwitchedOff}));
  EXPECT_TRUE(LayoutObjects<TBoardObj>().empty());
  EXPECT_TRUE(LayoutObjects<TNetObj>().empty());
}

// A layout whose view cannot be made: the view's message, then the run's, and everything it
// switched is back as before.
TEST_F(MakePcbProgress, AFailedRunEndsItsProgressAndRestoresItsSwitches)
{
  Circuit();
  const TDocumentClasses classes = GetDocumentClasses();
  TDocumentClasses broken = classes;
  // A page class in the view's place makes the view fail after the document has been created, so
  // there is a half-made layout to free.
  broken.view = &TAfxDocumentPage::StaticClass();
  SetDocumentClasses(broken);
  const size_t documents = DocState().DocumentList.size();
  {
    TProgressLog log;
    Convert();
    ASSERT_FALSE(log.Calls.empty());
    // Just the last call is compared: wherever the run breaks off, its progress has to be closed.
    EXPECT_EQ(log.Calls.back(), "end");
  }
  SetDocumentClasses(classes);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Unable to create new document view",
                         "An error occurred during the conversion of the circuit diagram. "
                         "Circuit diagram conversion aborted."}));
  EXPECT_EQ(DocState().DocumentList.size(), documents) << "the half-made layout is freed";
  // This state outlives a run; anything left switched or listed here would carry over into the
  // next paste or conversion.
  EXPECT_TRUE(NumberingSwitches().NumberPastedSymbolsEnabled);
  EXPECT_FALSE(CircuitConversion().NetAnalysisMode);
  EXPECT_TRUE(CircuitConversion().Components.empty());
  EXPECT_FALSE(ConversionProgressShown());
}

} // namespace
} // namespace tsx
