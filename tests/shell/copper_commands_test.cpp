// The PCB menu and toolbar: the track and net tools made current from them, a track drawn in a
// document window with the mouse and saved and read back, the angle modes and the Lock Nets
// switch.
#include "framework/controls/toolbar_items.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/track_obj.h"
#include "pcb/copper/track_tool.h"
#include "shell/main_window/main_menu.h"
#include "document_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace tsx {

namespace {

// Opens a board document and picks the tracks out of its first page's objects, which may be of
// other kinds too.
class CopperCommandsTest : public DocumentWindowFixture
{
protected:
  TAfxDocumentView* OpenView() { return OpenDocumentView("board.zqz"); }
  // The pointers are borrowed: the page owns the objects, so they hold only as long as the tracks
  // stay on it.
  static std::vector<TPCBTrackObj*> Tracks(TAfxDocumentView* v)
  {
    std::vector<TPCBTrackObj*> out;
    for (auto& o : v->GetPage()->Objects)
      if (auto* t = dynamic_cast<TPCBTrackObj*>(o.get())) out.push_back(t);
    return out;
  }
};

} // namespace

TEST_F(CopperCommandsTest, TrackAndNetToolsAreReachedFromMenuAndToolbar)
{
  ASSERT_TRUE(OpenView());
  ASSERT_TRUE(FindMenuItem("ToolCopperTrack"));
  FindMenuItem("ToolCopperTrack")->trigger();
  EXPECT_EQ(CurrentTool(), &TrackTool());
  // The net tool is chosen in between so that the toolbar button below has something to change;
  // with the track tool still current, its check would pass without the button working.
  FindMenuItem("ToolsNetsInsert")->trigger();
  EXPECT_EQ(CurrentTool(), &NetTool());
  ASSERT_TRUE(FindToolbarItem(TrackToolButton));
  FindToolbarItem(TrackToolButton)->trigger();
  EXPECT_EQ(CurrentTool(), &TrackTool());
  // The angle modes are settings of the one shared track tool, and choosing one leaves that tool
  // current.
  FindMenuItem("LayoutMode90")->trigger();
  EXPECT_EQ(TrackTool().AngleMode, Angle90);
  EXPECT_EQ(CurrentTool(), &TrackTool());
  FindMenuItem("LayoutModeAnyAngle")->trigger();
  EXPECT_EQ(TrackTool().AngleMode, AnyAngle);

  // The switch is program-wide, so the test compares with the value it found instead of assuming
  // one.
  const bool locked = PcbDefaults().NetsLocked;
  FindMenuItem("ToolsNetsLock")->trigger();
  EXPECT_EQ(PcbDefaults().NetsLocked, !locked);
}

TEST_F(CopperCommandsTest, TrackDrawnWithTheMouseIsSavedAndReadBack)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  // The track tool is shared between tests and keeps its angle mode, so the mode is set here and
  // not left to whatever ran before.
  FindMenuItem("LayoutModeAnyAngle")->trigger();
  FindMenuItem("ToolCopperTrack")->trigger();
  QWidget* client = Client(v);
  const QPoint a(40, 40), b(120, 40), c(120, 90);
  // Each point gets a move before its click, as from a real mouse, and each left click sets one
  // node.
  for (QPoint p : {a, b, c}) {
    QTest::mouseMove(client, p);
    QTest::mousePress(client, Qt::LeftButton, {}, p);
    QTest::mouseRelease(client, Qt::LeftButton, {}, p);
  }
  // The right click ends the track where the last node lies and adds none, hence three nodes for
  // three left clicks.
  QTest::mousePress(client, Qt::RightButton, {}, c);
  QTest::mouseRelease(client, Qt::RightButton, {}, c);
  auto tracks = Tracks(v);
  ASSERT_EQ(tracks.size(), 1u);
  // Derived from the same client pixels through the view's own conversion, so zoom, scrolling and
  // rounding are already in the expected values.
  const std::vector<TPoint> expected = {v->ScreenToDoc(TPoint{a.x(), a.y()}),
                                        v->ScreenToDoc(TPoint{b.x(), b.y()}),
                                        v->ScreenToDoc(TPoint{c.x(), c.y()})};
  // An ASSERT, because the loop below reads nodes 0 to 2 and needs them to exist.
  ASSERT_EQ(tracks[0]->NodeCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(tracks[0]->NodePosition(i), expected[size_t(i)]) << i;

  const std::string path = dir.filePath("drawn.zqz").toStdString();
  v->GetDocument()->SaveToFile(path, "", false, 0, false);
  TAfxDocument::TLoadOptions options;
  options.setFileName = false;
  std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
  ASSERT_TRUE(back);
  // These pointers belong to the document in `back`, which has to outlive them.
  std::vector<TPCBTrackObj*> read;
  for (auto& o : back->FirstPage()->Objects)
    if (auto* t = dynamic_cast<TPCBTrackObj*>(o.get())) read.push_back(t);
  ASSERT_EQ(read.size(), 1u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(read[0]->NodePosition(i), expected[size_t(i)]) << i;
  EXPECT_EQ(read[0]->Width, 40);
}

} // namespace tsx

namespace tsx {

// A right click on a track's segment offers Add Node, which adds one there as an undo step.
TEST_F(CopperCommandsTest, ATracksPopupOffersItsNodeCommands)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  std::unique_ptr<TPCBTrackObj> made = CreateTrackBetween({1000, 1000}, {3000, 1000});
  made->RecalcBounds(v, true, 0);
  // The page takes over the track and `made` is empty afterwards, so the test goes on with the
  // pointer that is returned.
  auto* track =
      static_cast<TPCBTrackObj*>(v->Document->AddObjectToPage(v->GetPage(), std::move(made)));
  // Halfway along the segment, 1000 units from either end node. That is why adding a node is
  // offered here while deleting one is not.
  const TPoint middle = v->DocToScreen(TPoint{2000, 1000});
  // ShowObjectMenu takes screen co-ordinates, so the point goes from document to client area to
  // screen.
  const QPoint screen = Client(v)->mapToGlobal(QPoint(middle.x, middle.y));
  v->ShowObjectMenu(track, screen.x(), screen.y());
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(popup);
  QAction* add = popup->findChild<QAction*>("ItemPopupEditNodesAdd");
  QAction* remove = popup->findChild<QAction*>("ItemPopupEditNodesDelete");
  QAction* breakHere = popup->findChild<QAction*>("ItemPopupEditNodesBreak");
  ASSERT_TRUE(add && remove && breakHere);
  EXPECT_TRUE(add->isEnabled()) << "on a segment";
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_EQ(breakHere->text(), "&Break Track");
  // The popup is closed and pending events are handled before the command runs, so Add Node has to
  // work from the point remembered when the popup was shown.
  popup->close();
  QApplication::processEvents();
  add->trigger();
  // The two end nodes plus the new one; the undo caption then shows that the change was recorded
  // as a step.
  EXPECT_EQ(track->NodeCount(), 3);
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Add Node");
}

} // namespace tsx
