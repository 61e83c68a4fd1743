// The node commands of a track's or wire's pop-up work on the object whose pop-up opened last,
// in the running program.
#include "document_window_fixture.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/track_obj.h"
#include "popup_item_checks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace tsx {

namespace {

// Puts a track and a wire on a page and opens the pop-up of one after the other, so that the
// command has two candidates and only the order of opening tells them apart. The helpers work
// through view, so a test must set it first.
class NodePopupTest : public DocumentWindowFixture
{
protected:
  template <class T> T* Added(std::unique_ptr<T> made)
  {
    // The bounds are worked out while the caller still owns the object; the document then takes it
    // over, and the pointer returned does not own it.
    made->RecalcBounds(view, true, 0);
    return static_cast<T*>(view->Document->AddObjectToPage(view->GetPage(), std::move(made)));
  }
  // A right click in the middle of the line's only segment: its pop-up shows.
  void RightClickMiddle(TNodePathObj& line, TPoint a, TPoint b)
  {
    // The ends (1000, 1000) and (3000, 1000) give the middle (2000, 1000), which is taken from
    // document to view to global coordinates, as ShowObjectMenu gets a global position.
    const TPoint middle = view->DocToScreen(TPoint{(a.x + b.x) / 2, (a.y + b.y) / 2});
    const QPoint at = Client(view)->mapToGlobal(QPoint(middle.x, middle.y));
    view->ShowObjectMenu(&line, at.x(), at.y());
    ASSERT_EQ(QApplication::activePopupWidget(), ItemPopupMenuShown());
  }
  static QWidget* ItemPopupMenuShown()
  {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->objectName() == "ItemPopupMenu" ? menu : nullptr;
  }
  static void ClosePopup()
  {
    if (QWidget* shown = QApplication::activePopupWidget()) shown->close();
    QApplication::processEvents();
  }
  TAfxDocumentView* view = nullptr;
};

} // namespace

TEST_F(NodePopupTest, AddNodeAddsToTheLineWhosePopupOpenedLast)
{
  view = OpenDocumentView("nodes.zqz");
  ASSERT_TRUE(view);
  const struct
  {
    const char* what;
    bool wireLast;
  } cases[] = {{"a track's pop-up, then a wire's", true}, {"a wire's pop-up, then a track's", false}};
  int16_t y = 1000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TPoint ta{1000, y}, tb{3000, y}, wa{1000, int16_t(y + 1000)}, wb{3000, int16_t(y + 1000)};
    // The first pair lies at 1000 and 2000, the second at 3500 and 4500, so no line of one case
    // touches the other's.
    y = int16_t(y + 2500);
    TPCBTrackObj* track = Added(CreateTrackBetween(ta, tb));
    TWireObj* wire = Added(CreateWireBetween(wa, wb));
    if (c.wireLast) {
      RightClickMiddle(*track, ta, tb);
      ClosePopup();
      RightClickMiddle(*wire, wa, wb);
    } else {
      RightClickMiddle(*wire, wa, wb);
      ClosePopup();
      RightClickMiddle(*track, ta, tb);
    }
    QAction* add = ItemPopupMenuShown()->findChild<QAction*>("ItemPopupEditNodesAdd");
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->isEnabled()) << "on a segment";
    ChooseItem(*add);
    ClosePopup();
    // Both casts give the common base, so the conditional can pick either kind. The line whose
    // pop-up came last grows from two nodes to three, and the other must keep its two.
    TNodePathObj& grown = c.wireLast ? static_cast<TNodePathObj&>(*wire) : *track;
    TNodePathObj& kept = c.wireLast ? static_cast<TNodePathObj&>(*track) : *wire;
    EXPECT_EQ(grown.NodeCount(), 3);
    EXPECT_EQ(kept.NodeCount(), 2);
    EXPECT_EQ(view->Document->UndoBuffer.Caption, "Add Node");
  }
}

} // namespace tsx
