// The Draw menu and the drawing toolbar: each shape tool made current from either and shown as
// current, a rectangle and an arc drawn in a document window with the mouse and saved and read
// back, and the style dialogs reached from the menu.
#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_tools.h"
#include "drawing/shapes/ui/line_style_dialog.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "shell/main_window/main_menu.h"
#include "document_window_fixture.h"

#include <QAction>
#include <QApplication>

namespace tsx {

namespace {

// Chooses drawing tools through the menu and toolbar actions and then sends mouse events to the
// viewport of an open document window, the way a user draws. The current tool is shared by the
// whole program, so each drag uses whichever tool was triggered last. Results are read from the
// objects on the view's page, from the document after a save and load, or from the ticks on the
// menu entries and buttons.
class DrawingCommandsTest : public DocumentWindowFixture
{
protected:
  TAfxDocumentView* OpenView() { return OpenDocumentView("drawing.zqz"); }
  static void Drag(QWidget* client, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
  {
    // The pointer is moved to the start before the press and to the end before the release, so a
    // tool that follows the mouse sees the whole drag. The modifier keys go with the press and the
    // release; the moves carry none.
    QTest::mouseMove(client, from);
    QTest::mousePress(client, Qt::LeftButton, keys, from);
    QTest::mouseMove(client, to);
    QTest::mouseRelease(client, Qt::LeftButton, keys, to);
  }
};

} // namespace

TEST_F(DrawingCommandsTest, EachShapeToolIsReachedFromMenuAndToolbarAndShownAsCurrent)
{
  ASSERT_TRUE(OpenView());
  const struct
  {
    const char* item;
    int16_t button;
    TAfxTool* tool;
  } tools[] = {
      {"ToolLine", LineToolButton, &LineTool()},
      {"ToolRectangle", RectangleToolButton, &RectangleTool()},
      {"ToolEllipse", EllipseToolButton, &EllipseTool()},
      {"ToolArc", ArcToolButton, &ArcTool()},
      {"ToolChord", ChordToolButton, &ChordTool()},
  };
  for (const auto& t : tools) {
    SCOPED_TRACE(t.item);
    ASSERT_TRUE(FindMenuItem(t.item));
    FindMenuItem(t.item)->trigger();
    EXPECT_EQ(CurrentTool(), t.tool);
    EXPECT_TRUE(FindMenuItem(t.item)->isChecked());
    ASSERT_TRUE(FindToolbarItem(t.button));
    EXPECT_TRUE(FindToolbarItem(t.button)->isChecked());
    // Switches away first, so that the toolbar button has to bring the tool back by itself. In the
    // row for the line tool it is current already, and the button must leave it so.
    FindMenuItem("ToolLine")->trigger();
    FindToolbarItem(t.button)->trigger();
    EXPECT_EQ(CurrentTool(), t.tool);
  }
  FindMenuItem("ToolRectangle")->trigger();
  FindMenuItem("ToolEllipse")->trigger();
  // Checked after a switch between two other tools, because the loop above looks at the ticks of
  // the chosen tool and not at those of the one left.
  EXPECT_FALSE(FindMenuItem("ToolRectangle")->isChecked()) << "the tool left unticks its entry";
  EXPECT_FALSE(FindToolbarItem(RectangleToolButton)->isChecked());
}

TEST_F(DrawingCommandsTest, ShapesDrawnWithTheMouseAreSavedAndReadBack)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  QWidget* client = Client(v);
  FindMenuItem("ToolRectangle")->trigger();
  const QPoint a(40, 40), b(100, 60);
  Drag(client, a, b, Qt::ControlModifier);
  FindMenuItem("ToolArc")->trigger();
  const QPoint c(140, 90), d(60, 120);
  Drag(client, c, d);

  auto rects = ObjectsOf<TAfxRectangleObj>(*v->GetPage());
  ASSERT_EQ(rects.size(), 1u);
  // The expected corners go through the view's own conversion, so the test does not depend on the
  // zoom or scroll position. The drag is 60 pixels wide and 20 high; the larger extent becomes the
  // side, measured from the point of the press.
  const TPoint docA = v->ScreenToDoc(TPoint{a.x(), a.y()});
  const TPoint docB = v->ScreenToDoc(TPoint{b.x(), b.y()});
  const int side = std::max(docB.x - docA.x, docB.y - docA.y);
  EXPECT_EQ(rects[0]->Bounds, (TRect{docA.x, docA.y, docA.x + side, docA.y + side}))
      << "Ctrl at the press draws a square";
  auto arcs = ObjectsOf<TAfxArcObj>(*v->GetPage());
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0]->StartPoint, (TPoint{5000, 15000})) << "dragged from top-right to bottom-left";

  const std::string path = dir.filePath("drawn.zqz").toStdString();
  v->GetDocument()->SaveToFile(path, "", false, 0, false);
  TAfxDocument::TLoadOptions options;
  options.setFileName = false;
  // A second document, owned by the test, while the first stays open in its window; the objects of
  // both can therefore be compared directly.
  std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
  ASSERT_TRUE(back);
  auto rectsBack = ObjectsOf<TAfxRectangleObj>(*back->FirstPage());
  auto arcsBack = ObjectsOf<TAfxArcObj>(*back->FirstPage());
  ASSERT_EQ(rectsBack.size(), 1u);
  ASSERT_EQ(arcsBack.size(), 1u);
  EXPECT_EQ(rectsBack[0]->Bounds, rects[0]->Bounds);
  EXPECT_EQ(rectsBack[0]->PenStyle, rects[0]->PenStyle);
  EXPECT_EQ(arcsBack[0]->StartPoint, arcs[0]->StartPoint);
  EXPECT_EQ(arcsBack[0]->EndPoint, arcs[0]->EndPoint);
}

TEST_F(DrawingCommandsTest, LineStyleIsReachedFromTheDrawMenu)
{
  ASSERT_TRUE(OpenView());
  QAction* item = FindMenuItem("FormatLineStyle");
  ASSERT_TRUE(item);
  bool shown = false;
  // Triggering the item blocks while the modal dialog runs, so the check is queued beforehand and
  // runs inside the dialog's event loop. Without the reject there, trigger would not return.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TStdLineStyleDlg*>(QApplication::activeModalWidget());
    shown = d != nullptr;
    if (d) d->reject();
  });
  item->trigger();
  EXPECT_TRUE(shown);
  // These entries are looked up but not triggered, so no further dialog has to be closed.
  EXPECT_TRUE(FindMenuItem("FormatFillStyle"));
  EXPECT_TRUE(FindMenuItem("OptionsDefaultLine"));
  EXPECT_TRUE(FindMenuItem("OptionsDefaultFill"));
  EXPECT_TRUE(FindMenuItem("OptionsPassword"));
}

} // namespace tsx
