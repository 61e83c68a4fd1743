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
#include "shell_fixture.h"

#include <QAction>

namespace tsx {

namespace {

class WireCommandsTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  TAfxDocumentView* OpenView()
  {
    const std::string path = MakeDocument("circuit.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    TAfxDocumentView* v = ActiveDocumentView();
    if (v) {
      v->LayerVisible.fill(true);
      v->GridSnap = false;
      v->ObjectSnap = false;
    }
    return v;
  }
  static QWidget* Client(TAfxDocumentView* v)
  {
    return static_cast<TAfxDocumentForm*>(v->Form)->GetViewPort()->viewport();
  }
  template <class T> static std::vector<T*> Objects(TAfxDocumentPage& page)
  {
    std::vector<T*> out;
    for (auto& o : page.Objects)
      if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
    return out;
  }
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
  ASSERT_EQ(Objects<TWireObj>(page).size(), 2u);
  ASSERT_EQ(Objects<TWireJunctionObj>(page).size(), 1u) << "the tool brings the dots up to date";
  const TPoint meeting = v->ScreenToDoc(TPoint{120, 60});
  const TRect dot = Objects<TWireJunctionObj>(page)[0]->Bounds;
  EXPECT_EQ(RectCentre(dot).x, meeting.x);

  const std::string path = dir.filePath("wired.zqz").toStdString();
  v->GetDocument()->SaveToFile(path, "", false, 0, false);
  TAfxDocument::TLoadOptions options;
  options.setFileName = false;
  std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
  ASSERT_TRUE(back);
  EXPECT_EQ(Objects<TWireObj>(*back->FirstPage()).size(), 2u);
  EXPECT_EQ(Objects<TWireJunctionObj>(*back->FirstPage()).size(), 1u);

  // Deleting the second wire leaves the dot until the idle processing runs.
  Objects<TWireObj>(page)[1]->Delete();
  EXPECT_TRUE(v->Document->JunctionsOutOfDate);
  bool done = false;
  ApplicationHook().Idle(done);
  EXPECT_TRUE(Objects<TWireJunctionObj>(page).empty());
  EXPECT_FALSE(v->Document->JunctionsOutOfDate);
}

} // namespace tsx
