/*
 * Follows drag and drop over a document view from Qt's events to the current tool and the
 * application hook. The fixture sends the drag events straight to the viewport; tool and hook
 * write what they receive into one shared log, so their order can be checked as well as their
 * arguments. Positions go in as pixels and come out as document units, and the answers given by
 * tool and hook decide whether Qt sees the event as accepted. Further tests cover the lifetime of
 * the drag's source, the end of a drag and the test for a point over a view.
 */
#include "framework/app/afx_hook.h"
#include "framework/document/test_objects.h"
#include "framework/forms/document_form.h"
#include "framework/forms/document_form_control.h"
#include "framework/forms/view_drag.h"
#include "framework/view/afx_tool.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace tsx {

namespace {

// Names the source of every drag event it sees, with the converted point and the drag state.
std::string Note(const char* who, QObject* source, int x, int y, int state = -1)
{
  // A null source is written as "nil", and the default state of -1 leaves the state out, as for
  // drops and ends, which have none.
  std::string s = std::string(who) + " " + (source ? source->objectName().toStdString() : "nil") +
                  " " + std::to_string(x) + "," + std::to_string(y);
  if (state >= 0) s += " state " + std::to_string(state);
  return s;
}

// Stands in as the current tool and always overwrites the answer with accept. The log pointer must
// be set before an event arrives.
class TDragTool : public TAfxTool
{
public:
  TDragTool() : TAfxTool(4243) {}
  std::vector<std::string>* log = nullptr;
  bool accept = false;
  void DragOver(TAfxDocumentView*, QObject* source, int x, int y, int state, bool& a) override
  {
    log->push_back(Note("tool over", source, x, y, state));
    a = accept;
  }
  void DragDrop(TAfxDocumentView*, QObject* source, int x, int y) override
  {
    log->push_back(Note("tool drop", source, x, y));
  }
  void EndDrag(TAfxDocumentView*, QObject* sender, QObject* target, int x, int y) override
  {
    // The sender is noted only as present or not; the name in the entry is the target's.
    log->push_back(Note("tool end", target, x, y) + (sender ? " from viewport" : ""));
  }
};

class TDragHook : public TAfxHook
{
public:
  std::vector<std::string>* log = nullptr;
  bool accept = true;
  TAfxDocumentViewPort* viewport = nullptr;
  void DragOverView(TAfxDocumentView*, TAfxDocumentViewPort* vp, QObject* source, int x, int y,
                    int state, bool& a) override
  {
    viewport = vp;
    // The answer comes in holding the tool's decision, which is noted before the hook adds its
    // own. The hook can turn a refusal into acceptance but leaves a tool's yes alone.
    log->push_back(Note("hook over", source, x, y, state) + (a ? " tool accepts" : ""));
    if (accept) a = true;
  }
};

// A window of 400 x 300 on a large page at 100 %: a pixel is ten document units.
struct TDragFixture : TDocFixture
{
  // Declared before hook and tool, which point to it, so it is destroyed after them.
  std::vector<std::string> log;
  TDragHook hook;
  TDragTool tool;
  TAfxDocumentView* view = new TAfxDocumentView;
  TAfxDocumentForm* form = nullptr;
  QLabel tile; // stands for a parts-bin tile, the drag's source
  TDragFixture()
  {
    hook.log = &log;
    tool.log = &log;
    tile.setObjectName("tile");
    InitToolsUnit();
    doc->PageSize = {20000, 20000};
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    form = new TAfxDocumentForm(view);
    form->resize(400, 300);
    form->show();
    QTest::qWaitForWindowExposed(form);
    TAfxTool::MakeCurrent(&tool);
  }
  ~TDragFixture()
  {
    // The tool is a member of this fixture, so another must be current before it is destroyed.
    TAfxTool::MakeCurrent(&DefaultTool());
    form->close();
    QApplication::processEvents();
    // Closing the form leaves deletions queued, and processEvents does not carry these out when no
    // event loop is running, so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    doc = TAfxDocument::CreateNew(); // the closed view took the document with it
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  }
  QWidget* client() { return form->GetViewPort()->viewport(); }
  std::string At(QPoint p) const
  {
    // Expected positions come from the view's own conversion, so the tests need not repeat its
    // scale or origin.
    const TPoint d = view->ScreenToDoc(TPoint{p.x(), p.y()});
    return std::to_string(d.x) + "," + std::to_string(d.y);
  }
  // The events Qt sends a widget while a drag passes over it; answers whether each was accepted
  // with a drop action, as the pointer would show it.
  bool Enter(const QMimeData& data, QPoint p)
  {
    // The event lives on the stack and sendEvent delivers it at once, so the answer can be read as
    // soon as the call returns.
    QDragEnterEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(client(), &e);
    return e.isAccepted() && e.dropAction() != Qt::IgnoreAction;
  }
  bool Move(const QMimeData& data, QPoint p)
  {
    QDragMoveEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(client(), &e);
    return e.isAccepted();
  }
  void Leave()
  {
    QDragLeaveEvent e;
    QApplication::sendEvent(client(), &e);
  }
  bool Drop(const QMimeData& data, QPoint p)
  {
    QDropEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(client(), &e);
    return e.isAccepted();
  }
};

} // namespace

TEST(ViewDrag, ADragOverAViewReachesTheToolThenTheHookWithTheSameSource)
{
  TDragFixture f;
  TAfxDragData data(&f.tile);
  // Three different points show which position each entry carries. The leave event has none of its
  // own, so its entries must repeat b, the last move.
  const QPoint a(14, 5), b(120, 80), c(200, 150);
  EXPECT_TRUE(f.Enter(data, a)) << "the hook accepts";
  EXPECT_TRUE(f.Move(data, b));
  f.Leave();
  EXPECT_TRUE(f.Enter(data, b));
  EXPECT_TRUE(f.Drop(data, c));
  // Tools and hook get document units, the tool first; a leave repeats the last position.
  const std::vector<std::string> expected{
      "tool over tile " + f.At(a) + " state 0",
      "hook over tile " + f.At(a) + " state 0",
      "tool over tile " + f.At(b) + " state 2",
      "hook over tile " + f.At(b) + " state 2",
      "tool over tile " + f.At(b) + " state 1",
      "hook over tile " + f.At(b) + " state 1",
      "tool over tile " + f.At(b) + " state 0",
      "hook over tile " + f.At(b) + " state 0",
      "tool drop tile " + f.At(c),
  };
  EXPECT_EQ(f.log, expected);
  EXPECT_EQ(f.hook.viewport, f.form->GetViewPort()) << "the hook is told which viewport";
}

TEST(ViewDrag, TheToolAndTheHookDecideWhetherTheDropIsTaken)
{
  const struct
  {
    const char* name;
    bool toolAccepts, hookAccepts, taken;
  } cases[] = {
      {"neither", false, false, false},
      {"the tool alone", true, false, true},
      {"the hook alone", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDragFixture f;
    f.tool.accept = c.toolAccepts;
    f.hook.accept = c.hookAccepts;
    TAfxDragData data(&f.tile);
    // One yes from either side is enough, and the hook is asked even after the tool has accepted.
    EXPECT_EQ(f.Enter(data, {10, 10}), c.taken);
    EXPECT_EQ(f.Move(data, {20, 20}), c.taken);
    // A refused enter still lets the moves through, so a later position may be taken.
    EXPECT_EQ(f.log.size(), 4u);
    if (c.toolAccepts) EXPECT_NE(f.log[3].find("tool accepts"), std::string::npos);
  }
}

TEST(ViewDrag, ADragFromAnotherProgramHasNoSource)
{
  TDragFixture f;
  QMimeData text;
  text.setText("from elsewhere");
  f.Enter(text, {10, 10});
  ASSERT_EQ(f.log.size(), 2u);
  // The first 14 characters end just after "nil ", which leaves the position out of the
  // comparison.
  EXPECT_EQ(f.log[0].substr(0, 14), "tool over nil ");
  EXPECT_EQ(f.log[1].substr(0, 14), "hook over nil ");
}

TEST(ViewDrag, AGoneSourceIsNil)
{
  auto tile = std::make_unique<QLabel>();
  TAfxDragData data(tile.get());
  EXPECT_EQ(data.Source(), tile.get());
  // Destroys the label while the drag data still refers to it; the data must notice this and not
  // return the old pointer.
  tile.reset();
  EXPECT_EQ(data.Source(), nullptr) << "a tile destroyed mid-drag is never handed on";
}

TEST(ViewDrag, AnEndOfDragFromTheViewportReachesTheToolWithTheTarget)
{
  TDragFixture f;
  // Called directly, with the tile as the target and a point in pixels. The tool gets the point in
  // document units and a sender that is not null.
  f.form->GetFormControl()->ViewEndDrag(&f.tile, 30, 40);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0], "tool end tile " + f.At({30, 40}) + " from viewport");
}

TEST(ViewDrag, APointIsOverAViewOnlyInsideItsClientArea)
{
  TDragFixture f;
  QWidget* client = f.client();
  const struct
  {
    const char* name;
    QPoint local; // in the client's co-ordinates
    bool over;
  } cases[] = {
      {"inside", {5, 5}, true},
      {"the last pixel of the client", {client->width() - 1, client->height() - 1}, true},
      {"on the vertical scroll bar", {client->width() + 2, 5}, false},
      {"on the horizontal scroll bar", {5, client->height() + 2}, false},
      {"left of the window", {-30, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The function takes screen co-ordinates, so each local point is converted first.
    EXPECT_EQ(IsPointOverView(f.view, client->mapToGlobal(c.local)), c.over);
  }
  // No view, and a view without a window, both answer false for a point that lies inside the real
  // view.
  EXPECT_FALSE(IsPointOverView(nullptr, client->mapToGlobal(QPoint(5, 5))));
  TAfxDocumentView printView; // no window
  EXPECT_FALSE(IsPointOverView(&printView, client->mapToGlobal(QPoint(5, 5))));
}

} // namespace tsx
