// Two windows of one document (Window > New Window) each have a selection of their own; whatever
// takes an object off the page (Delete, Cut, an object deleting itself) takes it out of both, so
// that neither window is left holding a freed object.
#include "document_window_fixture.h"

#include "framework/view/select_tool.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tsx {
namespace {

class SelectionInViewsTest : public DocumentWindowFixture
{
protected:
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    first = OpenDocumentView("views.zqz");
    ASSERT_TRUE(first);
    form->activateWindow(); // the Edit menu's shortcuts work in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    doc = first->GetDocument();
    for (TRect r : {TRect{1000, 1000, 3000, 2000}, TRect{4000, 1000, 6000, 2000}}) {
      auto box = std::make_unique<TAfxDocumentObj>();
      box->CreateRect(r);
      boxes.push_back(doc->AddObjectToPage(doc->FirstPage(), std::move(box)));
    }
  }

  // A second window opened on the document with both boxes selected in it, and in the first
  // window too. The program keeps a selection only in the active window (activating one clears
  // the other's), but a view selects whatever it is told, active or not, and the page must never
  // rely on which view that was.
  TAfxDocumentView* SelectInTwoWindows()
  {
    Menu("WindowNew");
    TAfxDocumentView* second = ActiveDocumentView();
    EXPECT_NE(second, first);
    Menu("EditSelectAll");
    for (const auto& box : doc->FirstPage()->Objects)
      first->Select(box.get(), true);
    EXPECT_EQ(first->Selection.size(), 2u);
    EXPECT_EQ(second->Selection.size(), 2u);
    return second;
  }
  void Menu(const char* name)
  {
    QAction* item = FindMenuItem(name);
    ASSERT_TRUE(item) << name;
    item->trigger();
  }
  QMdiSubWindow* SubWindowOf(TAfxDocumentView* v) const
  {
    for (QMdiSubWindow* w : form->MdiClient->subWindowList())
      if (w->isAncestorOf(Client(v))) return w;
    return nullptr;
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
  {
    QTest::keyClick(form->windowHandle(), key, modifiers);
  }

  TAfxDocumentView* first = nullptr;
  TAfxDocument* doc = nullptr;
  std::vector<TAfxDocumentObj*> boxes;
};

} // namespace

TEST_F(SelectionInViewsTest, DeleteAndCutInOneWindowDeselectInTheOther)
{
  const struct
  {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {
      {"Delete", Qt::Key_Delete, {}},
      {"Cut", Qt::Key_X, Qt::ControlModifier},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAfxDocumentView* second = SelectInTwoWindows();
    Press(c.key, c.modifiers);
    ASSERT_TRUE(doc->FirstPage()->Objects.empty()) << "the active window's command took both";
    EXPECT_TRUE(second->Selection.empty());
    EXPECT_TRUE(first->Selection.empty()) << "the other window holds nothing freed";

    // Back in the first window, which paints its selection and whose commands act on it.
    QMdiSubWindow* window = SubWindowOf(first);
    ASSERT_TRUE(window);
    form->MdiClient->setActiveSubWindow(window);
    ASSERT_EQ(ActiveDocumentView(), first);
    first->RepaintForm();
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    QTest::mouseMove(Client(first), {60, 60});
    QTest::mouseClick(Client(first), Qt::LeftButton, {}, {60, 60});
    EXPECT_TRUE(first->Selection.empty());

    Press(Qt::Key_Z, Qt::ControlModifier); // the boxes come back, as new objects
    ASSERT_EQ(doc->FirstPage()->Objects.size(), 2u);
    SubWindowOf(second)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(doc->Views.size(), 1u);
  }
}

TEST_F(SelectionInViewsTest, AnObjectDeletedOutsideTheCommandsLeavesEverySelection)
{
  TAfxDocumentView* second = SelectInTwoWindows();
  boxes[0]->Delete(); // as a tool or the idle clean-up deletes an object
  EXPECT_EQ(first->Selection, std::vector<TAfxDocumentObj*>{boxes[1]});
  EXPECT_EQ(second->Selection, std::vector<TAfxDocumentObj*>{boxes[1]});
  // An object freed directly leaves its page, and with it every selection.
  delete boxes[1];
  EXPECT_TRUE(first->Selection.empty());
  EXPECT_TRUE(second->Selection.empty());
}

} // namespace tsx
