// The RuvirIruvi tool driven with the mouse: the dragged connection is in the document under
// its undo step when the installed route service is called, and the tool is current again
// afterwards, whether the router succeeded or gave up.
#include "framework/forms/tool_form_fixture.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/route_connection_service.h"
#include "pcb/copper/ruviriruvi_tool.h"
#include "pcb/copper/track_classes.h"

#include <gtest/gtest.h>

#include <functional>

namespace tsx {

namespace {

// Writes down what the tool hands over and what the program looked like at that moment.
class TRouteRecorder : public TRouteConnectionService
{
public:
  // May be left empty, in which case the recorder takes the connection and does nothing with it.
  std::function<void(TAfxDocument&, TNetObj&)> onRoute;
  void RouteRuvirIruvi(TAfxDocument& document, TNetObj& net) override
  {
    if (onRoute) onRoute(document, net);
  }
};

struct RuvirIruviTool : ::testing::Test
{
  TToolFormFixture f;
  TRouteRecorder* router = nullptr;
  std::unique_ptr<TRouteConnectionService> previous;
  void SetUp() override
  {
    static const bool registered = (RegisterTrackClasses(), RegisterPadClasses(), true);
    (void)registered;
    ResetPcbDefaults();
    SetSnapToGrid(false);
    f.view->GridSnap = false;
    auto recorder = std::make_unique<TRouteRecorder>();
    // The plain pointer is taken before ownership moves to the installed service. It stays good
    // until TearDown installs the previous service again, and the tests use it to set onRoute.
    router = recorder.get();
    previous = InstallRouteConnectionService(std::move(recorder));
  }
  void TearDown() override
  {
    // Leaves the tool under test before its route service is exchanged, and gives the next test
    // the select tool to start from.
    TAfxTool::MakeCurrent(&SelectTool());
    InstallRouteConnectionService(std::move(previous));
    ResetPcbDefaults();
  }
};

} // namespace

TEST_F(RuvirIruviTool, ReleaseAddsTheConnectionAndHandsItToTheRouter)
{
  TAfxTool::MakeCurrent(&TrackAssistTool());
  EXPECT_EQ(ToolHintText, RuvirIruviStartHint);
  int calls = 0;
  // The checks run inside the mouse release, while the tool waits for the router. Counting the
  // calls shows that they ran at all; without the count a router that was never called would pass.
  router->onRoute = [&](TAfxDocument& doc, TNetObj& net) {
    ++calls;
    EXPECT_EQ(&doc, f.doc);
    // A failed ASSERT leaves only this callback, not the test, but that is enough to guard the
    // Objects[0] below.
    ASSERT_EQ(f.page().Objects.size(), 1u);
    EXPECT_EQ(f.page().Objects[0].get(), &net) << "in the document before routing starts";
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "RuvirIruvi");
    EXPECT_EQ(CurrentToolId, SelectToolId) << "the tool is not current while routing";
    // Bounds are kept normalised, with top 2000 although the press was at 4000. The direction
    // lives in the flips: going from (1000, 4000) to (3000, 2000) runs right and up, so only FlipY
    // is set.
    EXPECT_EQ(net.Bounds, (TRect{1000, 2000, 3000, 4000}));
    EXPECT_TRUE(net.FlipY) << "dragged upwards";
    EXPECT_FALSE(net.FlipX);
  };
  QTest::mousePress(f.client(), Qt::LeftButton, {}, f.Px({1000, 4000}));
  EXPECT_EQ(ToolHintText, RuvirIruviEndHint);
  QTest::mouseMove(f.client(), f.Px({2000, 3000}));
  QTest::mouseMove(f.client(), f.Px({3000, 2000}));
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, f.Px({3000, 2000}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CurrentToolId, TrackAssistToolId) << "current again after routing";
  EXPECT_EQ(ToolHintText, RuvirIruviStartHint);
}

TEST_F(RuvirIruviTool, ReleaseWherePressedMakesNothing)
{
  TAfxTool::MakeCurrent(&TrackAssistTool());
  int calls = 0;
  router->onRoute = [&](TAfxDocument&, TNetObj&) { ++calls; };
  f.Click(f.Px({1000, 1000}));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(f.page().Objects.empty());
  EXPECT_FALSE(CanUndo(f.doc->UndoBuffer));
  EXPECT_EQ(CurrentToolId, TrackAssistToolId);
}

TEST_F(RuvirIruviTool, AbortFromTheRouterPassesOnWithTheToolCurrentAgain)
{
  TAfxTool::MakeCurrent(&TrackAssistTool());
  router->onRoute = [&](TAfxDocument&, TNetObj& net) {
    // The net must not be used after this, so the callback goes straight on to the throw.
    net.Delete(); // what the router does with a connection it could not route
    throw EAbort();
  };
  QTest::mousePress(f.client(), Qt::LeftButton, {}, f.Px({1000, 1000}));
  QTest::mouseMove(f.client(), f.Px({2000, 1000}));
  // Calls MouseUp directly, with document coordinates instead of pixels. Qt does not support
  // exceptions that pass through its event handling, so a simulated release could not carry EAbort
  // back to this check.
  EXPECT_THROW(TrackAssistTool().MouseUp(f.view, mbLeft, 0, 2000, 1000), EAbort);
  EXPECT_EQ(CurrentToolId, TrackAssistToolId);
  EXPECT_EQ(ToolHintText, RuvirIruviStartHint);
  EXPECT_TRUE(f.page().Objects.empty());
  // The step stored before routing has to survive the abort, even though the router had already
  // taken the connection off the page.
  EXPECT_TRUE(PerformUndo(f.doc->UndoBuffer)) << "undo brings the document back as it was";
  EXPECT_TRUE(f.doc->FirstPage()->Objects.empty());
}

TEST_F(RuvirIruviTool, RightClickAndEscapeHandBackToTheSelectTool)
{
  TAfxTool::MakeCurrent(&TrackAssistTool());
  QTest::mousePress(f.client(), Qt::RightButton, {}, f.Px({1000, 1000}));
  QTest::mouseRelease(f.client(), Qt::RightButton, {}, f.Px({1000, 1000}));
  EXPECT_EQ(CurrentToolId, SelectToolId);
  TAfxTool::MakeCurrent(&TrackAssistTool());
  CurrentTool()->Cancel(f.view); // what the program's key handling does with Escape
  EXPECT_EQ(CurrentToolId, SelectToolId);
}

} // namespace tsx
