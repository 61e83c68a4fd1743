/*
 * Drives a real document window with simulated mouse and keyboard input and checks what reaches
 * the current tool. A recording tool logs each event as text, so one comparison covers kind, order
 * and co-ordinates. Further tests cover painting, the tab of the information panel, dialog keys
 * and the minimised state. The form, its view and the document go together when the form closes,
 * and the current tool is shared state, so the order of teardown in the fixture matters.
 */
#include "framework/document/test_objects.h"
#include "framework/forms/document_form.h"
#include "framework/forms/document_form_control.h"
#include "framework/forms/virtual_keys.h"
#include "framework/view/afx_tool.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

namespace tsx {

namespace {

// A tool that writes down every event it receives, with the converted co-ordinates and the
// snapped point the dispatcher left for it.
class TRecordingTool : public TAfxTool
{
public:
  TRecordingTool() : TAfxTool(4242) {}
  std::vector<std::string> log;
  // The snapped point is read from the tool itself, so it must have been set before the event
  // arrives.
  void Note(const std::string& what, int x, int y)
  {
    log.push_back(what + " " + std::to_string(x) + "," + std::to_string(y) + " snapped " +
                  std::to_string(SnappedMousePoint.x) + "," + std::to_string(SnappedMousePoint.y));
  }
  void MouseDown(TAfxDocumentView*, TMouseButton b, TShiftState s, int x, int y) override
  {
    Note(std::string(s & ssDouble ? "down2" : "down") + (b == mbRight ? "R" : ""), x, y);
  }
  void MouseMove(TAfxDocumentView*, TShiftState, int x, int y) override { Note("move", x, y); }
  void MouseUp(TAfxDocumentView*, TMouseButton, TShiftState, int x, int y) override
  {
    Note("up", x, y);
  }
  void Click(TAfxDocumentView*) override { log.push_back("click"); }
  void DblClick(TAfxDocumentView*) override { log.push_back("dblclick"); }
  void KeyDown(TAfxDocumentView*, uint16_t& key, TShiftState) override
  {
    log.push_back("keydown " + std::to_string(key));
  }
  void KeyPress(TAfxDocumentView*, char& key) override
  {
    log.push_back(std::string("keypress ") + key);
  }
  void KeyUp(TAfxDocumentView*, uint16_t& key, TShiftState) override
  {
    log.push_back("keyup " + std::to_string(key));
  }
};

// The view's class is a parameter so that a test can put in a view which overrides the callbacks
// it wants to watch.
template <class V = TAfxDocumentView> struct TFormFixtureOf : TDocFixture
{
  V* view = new V;
  TAfxDocumentForm* form = nullptr;
  TRecordingTool tool;
  TFormFixtureOf()
  {
    InitToolsUnit();
    doc->PageSize = {20000, 20000};
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    view->LayerVisible.fill(true);
    form = new TAfxDocumentForm(view);
    form->resize(400, 300);
    form->show();
    QTest::qWaitForWindowExposed(form);
    TAfxTool::MakeCurrent(&tool);
    // Showing the window may already have sent events, so the log starts empty for each test.
    tool.log.clear();
  }
  ~TFormFixtureOf()
  {
    // The recording tool is a member of this fixture, so it must stop being the current tool
    // before it is destroyed and before closing the window sends more events.
    TAfxTool::MakeCurrent(&DefaultTool());
    if (form) {
      form->close();
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The base fixture deletes doc afterwards and must find a live document there.
    doc = TAfxDocument::CreateNew(); // the closed view took the document with it
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  }
  QWidget* client() { return form->GetViewPort()->viewport(); }
};
using TFormFixture = TFormFixtureOf<>;

} // namespace

TEST(DocumentForm, MouseEventsReachTheToolConvertedAndSnappedOnce)
{
  TFormFixture f;
  f.view->GridSnap = true;
  // 914 units in ten divisions give the 91.4 step. 140 is 1.53 steps and goes to the second line,
  // 182.8, and 50 is 0.55 steps and goes to the first, 91.4; the fractions are then dropped.
  f.view->GridSpacingX = 914;
  f.view->GridDivisionsX = 10;
  // At 100 % a pixel is ten units: pixel (14, 5) is document (140, 50), which the 91.4-unit grid
  // snaps to (182, 91). The tool gets the unsnapped point, SnappedMousePoint the snapped one.
  QTest::mousePress(f.client(), Qt::LeftButton, {}, QPoint(14, 5));
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, QPoint(14, 5));
  // One press and release make three events, because the click is reported just before the
  // release.
  ASSERT_EQ(f.tool.log.size(), 3u);
  const TPoint expected = f.view->ScreenToDoc(TPoint{14, 5});
  const std::string at = std::to_string(expected.x) + "," + std::to_string(expected.y);
  EXPECT_EQ(f.tool.log[0], "down " + at + " snapped 182,91");
  EXPECT_EQ(f.tool.log[1], "click");
  EXPECT_EQ(f.tool.log[2], "up " + at + " snapped 182,91");
}

TEST(DocumentForm, DoubleClickArrivesBeforeTheSecondRelease)
{
  TFormFixture f;
  const QPoint p(30, 40);
  QTest::mousePress(f.client(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(f.client(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, p);
  std::vector<std::string> kinds;
  // Entries such as "click" have no space; find then returns npos and substr keeps the whole word.
  for (const auto& e : f.tool.log)
    kinds.push_back(e.substr(0, e.find(' ')));
  // The second press comes as dblclick followed by a press marked as double, and its release
  // brings no second click.
  EXPECT_EQ(kinds, (std::vector<std::string>{"down", "click", "up", "dblclick", "down2", "up"}));
}

TEST(DocumentForm, MovesFollowThePointer)
{
  TFormFixture f;
  QTest::mouseMove(f.client(), QPoint(50, 60));
  ASSERT_FALSE(f.tool.log.empty());
  const TPoint d = f.view->ScreenToDoc(TPoint{50, 60});
  // Only the converted position is compared; the snapped part is cut off.
  EXPECT_EQ(f.tool.log.back().substr(0, f.tool.log.back().find(" snapped")),
            "move " + std::to_string(d.x) + "," + std::to_string(d.y));
}

TEST(DocumentForm, KeysReachTheTool)
{
  TFormFixture f;
  f.form->GetViewPort()->setFocus();
  QTest::keyClick(f.form->GetViewPort(), Qt::Key_A);
  QTest::keyClick(f.form->GetViewPort(), Qt::Key_Left);
  // The letter gives a key code and also a character, in lower case since Shift is not down. The
  // arrow key has no character, so there is no keypress between its down and up.
  EXPECT_EQ(f.tool.log, (std::vector<std::string>{"keydown 65", "keypress a", "keyup 65",
                                                  "keydown 37", "keyup 37"}));
}

TEST(DocumentForm, WithoutAToolTheDefaultToolTakesTheEvents)
{
  TFormFixture f;
  TAfxTool::MakeCurrent(&DefaultTool());
  QTest::mouseClick(f.client(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(f.tool.log.empty());
  EXPECT_EQ(CurrentTool(), &DefaultTool());
}

TEST(DocumentForm, PaintsTheViewIntoTheWindow)
{
  TFormFixture f;
  f.view->DeskColour = RGB(0, 128, 0);
  f.view->PageColour = RGB(255, 255, 255);
  f.view->SetPageOptions(true, false);
  // The page options change the layout, so the form has to work it out again before the picture is
  // taken.
  f.form->GetFormControl()->FormResize();
  f.view->InvalidateAll();
  QImage shot = f.form->GetViewPort()->viewport()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(0, 128, 0)) << "the desk round the page";
  // The point is converted through the view, so the check holds wherever the page is placed in the
  // window.
  const TPoint inside = f.view->DocToScreen(TPoint{500, 500});
  EXPECT_EQ(shot.pixelColor(inside.x, inside.y), QColor(255, 255, 255)) << "the page";
}

} // namespace tsx

namespace tsx {

namespace {

// A view that may refuse a change of the information panel's tab, and counts the changes made.
class TTabView : public TAfxDocumentView
{
public:
  bool refuse = false;
  std::vector<int> asked;
  int changed = 0;
  void InfoViewTabChanging(int newTab, bool& allowChange) override
  {
    asked.push_back(newTab);
    // Permission is only ever withdrawn here; otherwise the caller's value stays as it was passed.
    if (refuse) allowChange = false;
  }
  void InfoViewTabChanged() override { ++changed; }
};

// A dispatcher that keeps the dialog keys it is given.
class TDialogKeyControl : public TAfxDocumentFormControl
{
public:
  using TAfxDocumentFormControl::TAfxDocumentFormControl;
  std::vector<uint16_t> keys;
  void DialogKey(uint16_t& key, TShiftState) override
  {
    keys.push_back(key);
    // Setting the key to zero tells the caller that it has been dealt with, which keeps it from
    // the tool.
    key = 0;
  }
};

} // namespace

TEST(DocumentForm, TheViewIsAskedBeforeTheTabChangesAndMayRefuse)
{
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "refused" : "allowed");
    TFormFixtureOf<TTabView> f;
    QTabBar* tabs = f.form->GetInfoViewTab();
    tabs->addTab("Design Mode");
    tabs->addTab("Bill of Materials");
    f.view->InfoPanelVisible = true;
    f.form->LayoutChanged();
    // The tab bar must be shown and laid out before tabRect can give a place to click.
    QApplication::processEvents();
    f.view->refuse = refuse;
    // Adding the tabs and showing the panel may already have called the view, so the counts start
    // again just before the click.
    f.view->asked.clear();
    f.view->changed = 0;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    // The view is asked exactly once even when it refuses, so putting the old tab back must not
    // ask it again.
    EXPECT_EQ(f.view->asked, std::vector<int>{1});
    EXPECT_EQ(tabs->currentIndex(), refuse ? 0 : 1);
    EXPECT_EQ(f.view->changed, refuse ? 0 : 1);
  }
}

TEST(DocumentForm, TabGoesToTheDispatchersDialogKeyFirst)
{
  TFormFixture f;
  auto* control = new TDialogKeyControl(f.form);
  // The form owns the new dispatcher from here on; the plain pointer is valid as long as the form
  // lives.
  f.form->FormControl.reset(control);
  f.form->GetViewPort()->setFocus();
  QTest::keyClick(f.form->GetViewPort(), Qt::Key_Tab);
  EXPECT_EQ(control->keys, std::vector<uint16_t>{VK_TAB});
  // The dispatcher kept it: the tool never saw it go down.
  for (const std::string& line : f.tool.log)
    EXPECT_NE(line, "keydown " + std::to_string(VK_TAB));
}

TEST(DocumentForm, MinimisingTheMaximisedActiveWindowIsRemembered)
{
  TDocFixture d;
  auto* view = new TAfxDocumentView;
  d.doc->AttachView(view);
  view->SetPage(d.doc->FirstPage());
  // Declared after the document fixture and so destroyed before it, which gives the order the last
  // comment of this test relies on.
  QMdiArea area;
  area.resize(600, 400);
  area.show();
  auto* form = new TAfxDocumentForm(view);
  QMdiSubWindow* sub = area.addSubWindow(form);
  sub->show();
  view->Activate();
  ASSERT_EQ(ActiveDocumentView(), view);
  // The steps run in order on one window, and each depends on the state the one before it left.
  // Minimising from maximised sets the flag, maximising again keeps it, and restoring clears it,
  // so the last minimising starts from a normal window and leaves it false.
  const struct
  {
    const char* step;
    void (QWidget::*show)();
    bool remembered;
  } steps[] = {
      {"maximised", &QWidget::showMaximized, false},
      {"minimised from maximised", &QWidget::showMinimized, true},
      {"maximised again", &QWidget::showMaximized, true},
      {"restored", &QWidget::showNormal, false},
      {"minimised from normal", &QWidget::showMinimized, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    (sub->*s.show)();
    QApplication::processEvents();
    EXPECT_EQ(view->MinimisedFromMaximised, s.remembered);
  }
  // The area takes the form with it first; the document then frees its view.
}

} // namespace tsx
