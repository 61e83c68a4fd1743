#pragma once
// A document window on a large page with the framework's tools, a hook that writes down what the
// tools tell the application, and a box object that logs its edits, flips and moves: the tools
// are driven with the mouse as a user drives them.
#include "framework/app/afx_hook.h"
#include "framework/document/test_objects.h"
#include "framework/document/undo_buffer.h"
#include "framework/forms/document_form.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace tsx {

class TToolBoxObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TToolBoxObj, TAfxDocumentObj)
public:
  int Edits = 0;
  std::vector<std::string> Log;
  THandleSet GetHandles() override { return BoxHandles(); }
  std::string GetKindName() override { return "Box"; }
  void EditItem() override { ++Edits; }
  void FlipContents(bool x, bool y) override
  {
    Log.push_back(std::string("flip") + (x ? " x" : "") + (y ? " y" : ""));
  }
  void NotifyMoved(const TRect& from, const TRect& to, TAfxDocumentView*) override
  {
    Log.push_back("moved " + std::to_string(from.left) + "," + std::to_string(from.top) + " -> " +
                  std::to_string(to.left) + "," + std::to_string(to.top));
  }
};
constexpr uint16_t ToolBoxId = 5021;

class TToolHook : public TAfxHook
{
public:
  std::vector<std::string> Log;
  void RestoreDefaultTool() override
  {
    Log.push_back("restore");
    TAfxTool::MakeCurrent(&SelectTool());
  }
  void OriginChanged(TAfxDocumentView*, TPoint p) override
  {
    Log.push_back("origin " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  void SelectToolFinished() override { Log.push_back("finished"); }
};

// The page is 20000 units square: at 100 % the window of 400 x 300 shows its top-left corner,
// one pixel for ten units.
struct TToolFormFixture : TDocFixture
{
  TToolHook hook;
  TAfxDocumentView* view = new TAfxDocumentView;
  TAfxDocumentForm* form = nullptr;
  TToolFormFixture()
  {
    static const bool registered =
        (RegisterStreamClass(ToolBoxId, TToolBoxObj::StaticClass()), true);
    (void)registered;
    InitToolsUnit();
    doc->PageSize = {20000, 20000};
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    view->LayerVisible.fill(true);
    form = new TAfxDocumentForm(view);
    form->resize(400, 300);
    form->show();
    QTest::qWaitForWindowExposed(form);
    view->Activate();
    // The tools' pointer marks would stand in every picture of the window.
    for (TAfxTool* t : ToolList())
      t->CursorMarkShape = 0;
    TAfxTool::MakeCurrent(&SelectTool());
  }
  ~TToolFormFixture()
  {
    TAfxTool::MakeCurrent(&DefaultTool());
    SetSnapToGrid(true);
    for (TAfxTool* t : ToolList())
      t->CursorMarkShape = 2;
    // The edits are thrown away: the window closes without asking.
    doc->Modified = false;
    form->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    doc = TAfxDocument::CreateNew(); // the closed view took the document with it
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  }
  QWidget* client() { return form->GetViewPort()->viewport(); }
  TToolBoxObj* Box(TRect r) { return Add<TToolBoxObj>(r); }
  TToolBoxObj* Object(size_t i) { return static_cast<TToolBoxObj*>(page().Objects.at(i).get()); }
  QPoint Px(TPoint doc) const
  {
    const TPoint p = view->DocToScreen(doc);
    return {p.x, p.y};
  }
  void Click(QPoint p, Qt::KeyboardModifiers m = {})
  {
    QTest::mousePress(client(), Qt::LeftButton, m, p);
    QTest::mouseRelease(client(), Qt::LeftButton, m, p);
  }
  // Press, move in two steps and release, as a hand does.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {})
  {
    QTest::mousePress(client(), Qt::LeftButton, m, from);
    QTest::mouseMove(client(), (from + to) / 2);
    QTest::mouseMove(client(), to);
    QTest::mouseRelease(client(), Qt::LeftButton, m, to);
  }
};

} // namespace tsx
