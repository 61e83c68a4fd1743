// Undo, Redo and Remove Track Routing while a tool is in the middle of a gesture: the page is
// replaced under the tool, which must let go of everything on the old page, so that moving,
// clicking and releasing afterwards touch nothing freed and the page left is one that saves and
// reads back. Run under the sanitizers, a reference kept into the old page is a reported fault.
#include "document_window_fixture.h"
#include "modal_closer.h"

#include "drawing/shapes/polygon_tools.h"
#include "drawing/shapes/shape_tools.h"
#include "drawing/text/text_tool.h"
#include "framework/app/afx_hook.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"
#include "pcb/circuit/pin_tool.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/board_tool.h"
#include "pcb/copper/net_tool.h"
#include "pcb/copper/pad_tool.h"
#include "pcb/copper/ruviriruvi_tool.h"
#include "pcb/copper/track_tool.h"
#include "shell/main_window/main_menu.h"

#include <QAction>

#include <functional>

namespace tsx {
namespace {

// Where the gestures happen, in client pixels: a rectangle drawn first lies between A and C.
constexpr QPoint A{60, 40}, B{100, 60}, C{140, 80}, D{180, 120}, E{220, 90};

class UndoMidGestureTest : public DocumentWindowFixture
{
protected:
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    view = OpenDocumentView("gestures.zqz");
    ASSERT_TRUE(view);
    client = Client(view);
    Activate();
  }
  // The Edit menu's shortcuts work in the active window.
  void Activate()
  {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // The idle processing, which frees the objects of replaced pages, as the program runs it
  // whenever its event queue empties.
  static void RunIdle()
  {
    bool done = false;
    ApplicationHook().Idle(done);
  }

  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
  {
    QTest::mouseMove(client, p);
    QTest::mousePress(client, button, {}, p);
    QTest::mouseRelease(client, button, {}, p);
  }
  void Press(QPoint p)
  {
    QTest::mouseMove(client, p);
    QTest::mousePress(client, Qt::LeftButton, {}, p);
  }
  void Move(QPoint p) { QTest::mouseMove(client, p); }
  void Release(QPoint p) { QTest::mouseRelease(client, Qt::LeftButton, {}, p); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
  {
    QTest::keyClick(form->windowHandle(), key, modifiers);
  }

  // A rectangle drawn with its tool from A to C, selected: the undo step that the replacement
  // under test takes back, and something for the select tool to hold.
  void DrawRectangle()
  {
    TAfxTool::MakeCurrent(&RectangleTool());
    Press(A);
    Move(B);
    Move(C);
    Release(C);
    TAfxTool::MakeCurrent(&SelectTool());
    Click(B);
  }
  // A track from A to C whose end node a node drag can take.
  void DrawTrack()
  {
    TAfxTool::MakeCurrent(&TrackTool());
    TrackTool().AngleMode = AnyAngle; // straight from A to C
    Click(A);
    Click(C);
    Click(C, Qt::RightButton);
    TAfxTool::MakeCurrent(&SelectTool());
    Click(B);
  }

  // Every object is on the page it says, every selection names objects of the page, and the
  // page saves and reads back.
  void ExpectSoundPage()
  {
    TAfxDocument* doc = view->GetDocument();
    TAfxDocumentPage* page = doc->FirstPage();
    ASSERT_TRUE(page);
    for (const auto& o : page->Objects) {
      EXPECT_EQ(o->Page, page);
      EXPECT_EQ(o->Document, doc);
    }
    for (TAfxDocumentView* v : doc->Views)
      for (TAfxDocumentObj* o : v->Selection)
        EXPECT_GE(page->IndexOf(o), 0) << "a selection names an object of the page";
    const std::string path = dir.filePath("saved.zqz").toStdString();
    doc->SaveToFile(path, "", false, 0, false);
    TAfxDocument::TLoadOptions options;
    options.setFileName = false;
    std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FirstPage()->Objects.size(), page->Objects.size());
  }

  struct TGestureCase
  {
    const char* name;
    TAfxTool& tool;
    bool onTrack; // drawn first: a track rather than a rectangle
    // The gesture up to the point where the page is replaced under it.
    std::function<void()> begin;
  };

  std::vector<TGestureCase> Cases()
  {
    const auto clickClickMove = [this] {
      Click(D);
      Move(E);
      Click(E);
      Move(A);
    };
    const auto pressDrag = [this] {
      Press(D);
      Move(E);
      Move(A);
    };
    // The select tool's drags start on the drawn object: on it, on its bottom-right handle,
    // on the track's end node.
    const auto dragFrom = [this](QPoint start) {
      return [this, start] {
        Press(start);
        Move(D);
        Move(E);
      };
    };
    return {
        {"track", TrackTool(), false, clickClickMove},
        {"wire", WireTool(), false, clickClickMove},
        {"polygon", PolygonTool(), false, clickClickMove},
        {"freehand polygon", FreehandPolygonTool(), false, pressDrag},
        {"line", LineTool(), false, pressDrag},
        {"rectangle", RectangleTool(), false, pressDrag},
        {"ellipse", EllipseTool(), false, pressDrag},
        {"arc", ArcTool(), false, pressDrag},
        {"chord", ChordTool(), false, pressDrag},
        {"text", TextTool(), false,
         [this, pressDrag] {
           pressDrag(); // the press asks for the text, which the closer cancels
           Activate();
         }},
        {"pad", PadTool(), false, pressDrag},
        {"via", ViaTool(), false, pressDrag},
        {"pin", PinTool(), false, pressDrag},
        {"net", NetTool(), false, pressDrag},
        {"board outline", BoardTool(), false, pressDrag},
        {"track assist", TrackAssistTool(), false, pressDrag},
        {"zoom lasso", ZoomTool(), false, pressDrag},
        {"pan", PanTool(), false, pressDrag},
        {"select lasso", SelectTool(), false, pressDrag},
        {"select move", SelectTool(), false, dragFrom(B)},
        {"select resize", SelectTool(), false, dragFrom(C)},
        {"select node drag", SelectTool(), true, dragFrom(C)},
    };
  }

  // The gesture's end: the pointer moves on, releases, clicks, and the tool is given up, as a
  // user who did not notice the replacement would go on.
  void FinishGesture()
  {
    Move(B);
    Move(D);
    Release(D);
    Click(E);
    Move(A);
    Click(A, Qt::RightButton);
    Key(Qt::Key_Escape);
    ApplicationHook().RestoreDefaultTool();
  }

  void DrawFor(bool onTrack)
  {
    if (onTrack)
      DrawTrack();
    else
      DrawRectangle();
  }

  // For each case: its object drawn, `prepare` run, the tool made current, the gesture begun,
  // the page replaced by `replace`, and the gesture ended.
  void RunCases(const std::function<void(bool onTrack)>& prepare,
                const std::function<void()>& replace)
  {
    TModalCloser closer;
    for (const TGestureCase& c : Cases()) {
      SCOPED_TRACE(c.name);
      Activate(); // a dialog that a tool opened and the closer shut took the activation
      DrawFor(c.onTrack);
      prepare(c.onTrack);
      TAfxTool::MakeCurrent(&c.tool);
      c.begin();
      const TAfxDocumentPage* before = view->GetDocument()->FirstPage();
      replace();
      EXPECT_NE(view->GetDocument()->FirstPage(), before) << "the page was replaced";
      RunIdle();
      EXPECT_EQ(CurrentTool(), &c.tool) << "the tool stays current, its gesture dropped";
      FinishGesture();
      ExpectSoundPage();
      RunIdle();
      ExpectSoundPage();
    }
  }

  TAfxDocumentView* view = nullptr;
  QWidget* client = nullptr;
};

} // namespace

TEST_F(UndoMidGestureTest, UndoInTheMiddleOfEveryToolsGestureLeavesNothingFreedInTheTool)
{
  RunCases([](bool) {}, [this] { Key(Qt::Key_Z, Qt::ControlModifier); });
}

TEST_F(UndoMidGestureTest, RedoInTheMiddleOfEveryToolsGestureLeavesNothingFreedInTheTool)
{
  // A second object drawn and taken back makes the next Ctrl+Z a redo, unless the gesture stores
  // its own step (a track's second node), which the replacement then takes back instead; the
  // first object stays for the select tool, selected again.
  RunCases(
      [this](bool onTrack) {
        DrawFor(onTrack);
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(view->GetDocument()->UndoBuffer.Redo);
        Click(B);
      },
      [this] { Key(Qt::Key_Z, Qt::ControlModifier); });
}

TEST_F(UndoMidGestureTest, RemovingTheRoutingInTheMiddleOfEveryToolsGestureLeavesNothingFreed)
{
  RunCases(
      [this](bool) {
        TAfxDocument* doc = view->GetDocument();
        StoreUndo(doc, "Auto Route");
        StoreSnapshot(doc);
      },
      [] {
        QAction* remove = FindMenuItem("DesignToolsDeRoute");
        ASSERT_TRUE(remove);
        remove->setEnabled(true);
        remove->trigger();
      });
}

} // namespace tsx
