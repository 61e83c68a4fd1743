// The Circuit menu's and toolbar's wire tool: made current from them, wires drawn with the mouse
// in a document window get their junction dot at once, a dot left behind goes at the next idle
// moment, and the wires and dots are saved and read back.
#include "framework/app/afx_hook.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/junction_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/circuit/wire_tool.h"
#include "shell/main_window/main_menu.h"
#include "document_window_fixture.h"

#include <QAction>

namespace tsx {

namespace {

class WireCommandsTest : public DocumentWindowFixture
{
protected:
  TAfxDocumentView* OpenView() { return OpenDocumentView("circuit.zqz"); }
  static void Draw(QWidget* client, const std::vector<QPoint>& points)
  {
    for (QPoint p : points) {
      QTest::mouseMove(client, p);
      QTest::mousePress(client, Qt::LeftButton, {}, p);
      QTest::mouseRelease(client, Qt::LeftButton, {}, p);
    }
    QTest::mousePress(client, Qt::RightButton, {}, points.back());
    QTest::mouseRelease(client, Qt::RightButton, {}, points.back());
  }
};

} // namespace

TEST_F(WireCommandsTest, WireToolIsReachedFromMenuAndToolbar)
{
  ASSERT_TRUE(OpenView());
  ASSERT_TRUE(FindMenuItem("DesignCircuitWire"));
  FindMenuItem("DesignCircuitWire")->trigger();
  EXPECT_EQ(CurrentTool(), &WireTool());
  EXPECT_TRUE(FindMenuItem("DesignCircuitWire")->isChecked());
  ApplicationHook().RestoreDefaultTool();
  EXPECT_FALSE(FindMenuItem("DesignCircuitWire")->isChecked());
  ASSERT_TRUE(FindToolbarItem(WireToolButton));
  FindToolbarItem(WireToolButton)->trigger();
  EXPECT_EQ(CurrentTool(), &WireTool());
  FindMenuItem("CircAngle45")->trigger();
  EXPECT_EQ(WireTool().AngleMode, Angle45);
  FindMenuItem("CircAngle90")->trigger();
  EXPECT_EQ(WireTool().AngleMode, Angle90);
}

TEST_F(WireCommandsTest, WiresDrawnWithTheMouseGetTheirDotAndAreSavedAndReadBack)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  FindMenuItem("CircAngle90")->trigger();
  QWidget* client = Client(v);
  Draw(client, {{40, 60}, {200, 60}});
  Draw(client, {{120, 60}, {120, 150}}); // from the first wire's middle downwards
  TAfxDocumentPage& page = *v->GetPage();
  ASSERT_EQ(ObjectsOf<TWireObj>(page).size(), 2u);
  ASSERT_EQ(ObjectsOf<TWireJunctionObj>(page).size(), 1u) << "the tool brings the dots up to date";
  const TPoint meeting = v->ScreenToDoc(TPoint{120, 60});
  const TRect dot = ObjectsOf<TWireJunctionObj>(page)[0]->Bounds;
  EXPECT_EQ(RectCentre(dot).x, meeting.x);

  const std::string path = dir.filePath("wired.zqz").toStdString();
  v->GetDocument()->SaveToFile(path, "", false, 0, false);
  TAfxDocument::TLoadOptions options;
  options.setFileName = false;
  std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
  ASSERT_TRUE(back);
  EXPECT_EQ(ObjectsOf<TWireObj>(*back->FirstPage()).size(), 2u);
  EXPECT_EQ(ObjectsOf<TWireJunctionObj>(*back->FirstPage()).size(), 1u);

  // Deleting the second wire leaves the dot until the idle processing runs.
  ObjectsOf<TWireObj>(page)[1]->Delete();
  EXPECT_TRUE(v->Document->JunctionsOutOfDate);
  bool done = false;
  ApplicationHook().Idle(done);
  EXPECT_TRUE(ObjectsOf<TWireJunctionObj>(page).empty());
  EXPECT_FALSE(v->Document->JunctionsOutOfDate);
}

} // namespace tsx
