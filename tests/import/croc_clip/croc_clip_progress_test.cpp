// What the import shows while it works, and its routing: the status-bar progress, the progress
// panel's rows, and the router run on the new layout's nets.
#include "croc_clip_conversion_fixture.h"
#include "framework/app/routing_marks.h"
#include "router/document/route_session.h"

#include <array>

namespace tsx {
namespace {

// Records the state of the panel's rows at the moment each message shows, because the panel's
// state during the import can't be read once Convert has returned. Entry i of rowsAtMessage
// belongs to message i.
class CrocClipProgress : public CrocClipConversionFixture
{
protected:
  // The panel's rows whenever a message shows.
  std::vector<std::array<int, ConversionRowCount>> rowsAtMessage;
  void SetUp() override
  {
    CrocClipConversionFixture::SetUp();
    rowsAtMessage.clear();
    // This handler replaces the one in use after the base SetUp, so it must be set afterwards. It
    // also has to fill messages itself, or the texts the tests compare would be missing.
    SetMessageBoxHandler([this](const std::string& text, TMessageKind kind, TMessageButtons buttons,
                                int32_t, int, int) {
      messages.push_back({text, kind, buttons});
      std::array<int, ConversionRowCount> rows{};
      for (int row = 0; row < ConversionRowCount; ++row)
        rows[size_t(row)] = ConversionStepState(row);
      rowsAtMessage.push_back(rows);
      return int16_t(mrCancel);
    });
  }
};

TEST_F(CrocClipProgress, EveryStageStepsTheProgressAndMarksItsRow)
{
  BuildRing();
  // The log must exist before Convert, as it can only hold calls made while it is there.
  TProgressLog log;
  Convert();
  // 12 objects: three components, their six terminals and three wires.
  EXPECT_EQ(log.Calls, (std::vector<std::string>{"begin Converting to PCB",
                                                 "max 17",
                                                 "Creating document",
                                                 "begin Converting to PCB",
                                                 "max 20",
                                                 "Ordering components",
                                                 "Importing components",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "step",
                                                 "Initializing component placement",
                                                 "Optimizing component placement",
                                                 "Adding VazarAdiro",
                                                 "Generating netlist",
                                                 "Converting connections",
                                                 "Optimizing netlist",
                                                 "Initializing circuit",
                                                 "complete",
                                                 "end"}));
  // The one message comes at the end of the import, so the rows seen with it are the final ones.
  // Only the routing row is switched off, as this test leaves AutoRoute alone.
  ASSERT_EQ(rowsAtMessage.size(), 1u);
  EXPECT_EQ(rowsAtMessage[0], (std::array<int, ConversionRowCount>{csDone, csDone, csDone, csDone,
                                                                   csDone, csSwitchedOff}));
}

TEST_F(CrocClipProgress, StagesSwitchedOffShowTheirRowsSwitchedOff)
{
  BuildRing();
  // These switches are set after the ring is built and before Convert, which reads them. The
  // circuit still has its three wires, so the missing nets checked at the end are due to
  // AddConnections and not to an unconnected circuit.
  options.AutoPlace = false;
  options.AutoNumber = false;
  options.AddConnections = false;
  Convert();
  ASSERT_EQ(rowsAtMessage.size(), 1u);
  // Without auto place no board is added, yet its row stays as the option set it.
  EXPECT_EQ(rowsAtMessage[0],
            (std::array<int, ConversionRowCount>{csDone, csSwitchedOff, csPending, csSwitchedOff,
                                                 csDone, csSwitchedOff}));
  EXPECT_TRUE(LayoutObjects<TNetObj>().empty());
}

TEST_F(CrocClipProgress, AutoRouteTurnsTheNetsIntoTracks)
{
  BuildRing();
  options.AutoRoute = true;
  // The flag lives outside the fixture and may still be set from an earlier conversion. Without
  // this reset the check below could pass although routing never returned.
  RoutingFinished = false;
  Convert();
  EXPECT_TRUE(LastRouteComplete) << RoutingResultText;
  EXPECT_TRUE(RoutingFinished) << "the shell learns that routing returned";
  EXPECT_EQ(Texts(), std::vector<std::string>{"Crocodile Clips circuit successfully imported"});
  EXPECT_TRUE(LayoutObjects<TNetObj>().empty()) << "each connection replaced by its tracks";
  // Missing nets alone could also mean that the connections were lost, so tracks must be there as
  // well.
  EXPECT_FALSE(LayoutObjects<TPCBTrackObj>().empty());
  ASSERT_EQ(rowsAtMessage.size(), 1u);
  // The row was read while the success message showed, so routing must be over before that message
  // and not merely before Convert returns.
  EXPECT_EQ(rowsAtMessage[0][crAutoRoute], csDone);
}

TEST_F(CrocClipProgress, AutoRouteWithoutConnectionsFailsItsRowWithAMessage)
{
  // A lone resistor without wires gives no net, so the router has nothing to work on.
  AddPart(resistor, {0, 0}, "1k");
  options.AutoRoute = true;
  Convert();
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Unable to automatically route Crocodile Clips circuit as no connections "
                         "were found",
                         "Crocodile Clips circuit successfully imported"}));
  // The failure is told first and the import still ends with its success message. The first entry
  // shows that the row is marked as failed before the user is told, not afterwards.
  ASSERT_EQ(rowsAtMessage.size(), 2u);
  EXPECT_EQ(rowsAtMessage[0][crAutoRoute], csFailed);
  // A circuit with nothing to route must not count as completely routed.
  EXPECT_FALSE(LastRouteComplete);
}

} // namespace
} // namespace tsx
