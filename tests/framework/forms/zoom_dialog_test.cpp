// View > Zoom > Custom... as a user works it: the dialog opens on the view's zoom, the scale
// buttons, typing and the spin button set the percentage within 25..400, and OK zooms the view.
#include "tool_form_fixture.h"

#include "framework/app/afx_hook.h"
#include "framework/app/default_commands.h"
#include "framework/app/dialog_counter.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/help_context.h"
#include "framework/controls/spin_button.h"
#include "framework/forms/zoom_dialog.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tsx {

namespace {

// Each test, or each case of a looped test, builds its own fixture, so a handler, form or
// percentage left by one case cannot reach the next. The destructor body runs before the base
// fixture's members go, so the form is deleted while the view still exists.
struct TZoomDialogFixture : TToolFormFixture
{
  // SetZoomDialogHandler hands back the handler it replaces; the destructor needs that value to
  // undo the exchange.
  std::function<void()> savedHandler = SetZoomDialogHandler(ShowZoomDialog);
  ~TZoomDialogFixture()
  {
    SetZoomDialogHandler(savedHandler);
    delete ZoomDialogForm(); // kept between uses, made anew by the next test
  }
  // Runs the steps once the dialog is up; a dialog still open afterwards is cancelled.
  void Run(std::function<void(TAfxZoomDlg&)> steps)
  {
    // The timer is queued before hook.ZoomDialog() because the steps have to run inside the
    // dialog's own modal loop. Run gets control back only when that loop ends, which is why steps
    // may capture the test's locals by reference.
    QTimer::singleShot(0, [steps] {
      auto* d = qobject_cast<TAfxZoomDlg*>(QApplication::activeModalWidget());
      // A fatal assertion in a lambda returns from the lambda alone: the steps are skipped for a
      // missing dialog, and the test itself goes on after Run.
      ASSERT_NE(d, nullptr);
      steps(*d);
      // Steps that clicked OK or Cancel have hidden the dialog already. One left open must be
      // closed here, or the modal loop would go on waiting for a user.
      if (d->isVisible()) d->reject();
    });
    hook.ZoomDialog();
  }
};

// Goes through key events rather than setText, so the edit's own key handling takes part. The
// Backspace matters for an empty text: keyClicks then sends nothing, and only the deletion clears
// the old percentage.
void Type(TAfxEdit* edit, const QString& text)
{
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// Null means that no scale is checked, which is a valid state for percentages such as 150 or 81.
QRadioButton* CheckedScale(TAfxZoomDlg& d)
{
  for (QRadioButton* b : d.ScaleGroup->findChildren<QRadioButton*>())
    if (b->isChecked()) return b;
  return nullptr;
}

} // namespace

TEST(ZoomDialog, OpensOnTheViewsZoomWithItsScaleCheckedWhenThereIsOne)
{
  // The last column holds object names, and a name need not match its percentage: a zoom of 400
  // checks the button called Zoom200.
  const struct
  {
    int zoom;
    const char* text;
    const char* checked; // nil: none
  } cases[] = {{100, "100%", "Zoom100"},
               {150, "150%", nullptr},
               {400, "400%", "Zoom200"},
               {33, "33%", "Zoom33"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TZoomDialogFixture f;
    f.view->SetZoom(c.zoom);
    f.Run([&](TAfxZoomDlg& d) {
      EXPECT_EQ(d.windowTitle(), "Zoom");
      EXPECT_EQ(d.PercentEdit->text(), c.text);
      EXPECT_EQ(d.focusWidget(), d.PercentEdit);
      EXPECT_EQ(d.PercentEdit->selectedText(), c.text) << "typing replaces the whole text";
      QRadioButton* checked = CheckedScale(d);
      // "(none)" replaces null on both sides, so the strings are compared by value and no string
      // is built from a null pointer.
      EXPECT_EQ(checked ? checked->objectName().toStdString() : "(none)",
                c.checked ? c.checked : "(none)");
    });
  }
}

TEST(ZoomDialog, TypedPercentagesZoomTheViewWithinTheLimitsOnOK)
{
  // Numbers outside the range move to the nearer limit (24 gives 25, 401 gives 400). Empty text
  // and text without a number end at 25, and the per cent sign is optional.
  const struct
  {
    const char* typed;
    int zoom;
  } cases[] = {
      {"60%", 60},  {"60", 60},   {"", 25},      {"25", 25},  {"24", 25}, {"0", 25},
      {"400", 400}, {"401", 400}, {"1000", 400}, {"abc", 25}, {"-5", 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TZoomDialogFixture f;
    f.Run([&](TAfxZoomDlg& d) {
      Type(d.PercentEdit, c.typed);
      QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(f.view->Zoom, c.zoom);
  }
}

TEST(ZoomDialog, TheSpinButtonStepsFromTheTypedTextAndStopsAt25And400)
{
  // The step is taken from the typed text and then limited: 399 goes up to 400, while 1000 going
  // up also shows 400. Empty text steps to 26, but "xyz" only reaches 25.
  const struct
  {
    const char* typed;
    bool up;
    const char* shown;
  } cases[] = {
      {"1000", true, "400%"}, {"10", false, "25%"},  {"400", true, "400%"},
      {"25", false, "25%"},   {"399", true, "400%"}, {"26", false, "25%"},
      {"150", true, "151%"},  {"", true, "26%"},     {"xyz", true, "25%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TZoomDialogFixture f;
    f.Run([&](TAfxZoomDlg& d) {
      Type(d.PercentEdit, c.typed);
      QTest::mouseClick(c.up ? d.PercentSpinButton->UpButton : d.PercentSpinButton->DownButton,
                        Qt::LeftButton);
      EXPECT_EQ(d.PercentEdit->text(), c.shown);
      EXPECT_EQ(d.focusWidget(), d.PercentEdit) << "typing can go on";
    });
  }
}

TEST(ZoomDialog, TheWheelAndTheArrowKeysInTheEditStepThePercentage)
{
  TZoomDialogFixture f;
  f.Run([&](TAfxZoomDlg& d) {
    // A new view stands at 100, so Up gives 101 and Page Down takes off 10, giving 91.
    QTest::keyClick(d.PercentEdit, Qt::Key_Up);
    EXPECT_EQ(d.PercentEdit->text(), "101%");
    QTest::keyClick(d.PercentEdit, Qt::Key_PageDown);
    EXPECT_EQ(d.PercentEdit->text(), "91%");
    const QPointF at(5, 5);
    // One wheel notch is an angle delta of 120, so 3 * 120 is three notches and 91 becomes 94. The
    // pixel delta stays empty, as with an ordinary mouse wheel.
    QWheelEvent wheel(at, d.PercentEdit->mapToGlobal(at), QPoint(), QPoint(0, 3 * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.PercentEdit, &wheel);
    EXPECT_EQ(d.PercentEdit->text(), "94%");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(f.view->Zoom, 94);
}

TEST(ZoomDialog, ScaleButtonsSetThePercentageAndADoubleClickConfirms)
{
  TZoomDialogFixture f;
  f.Run([&](TAfxZoomDlg& d) {
    QTest::mouseClick(d.Zoom75, Qt::LeftButton);
    EXPECT_EQ(d.PercentEdit->text(), "75%");
    Type(d.PercentEdit, "80");
    QTest::mouseClick(d.PercentSpinButton->UpButton, Qt::LeftButton);
    EXPECT_EQ(CheckedScale(d), nullptr) << "81 is none of the scales";
    // OK is never clicked. If the double click did not confirm, Run would reject the dialog and
    // the view would stay at 100. The button named Zoom150 sets 200.
    QTest::mouseDClick(d.Zoom150, Qt::LeftButton);
    QTest::mouseRelease(d.Zoom150, Qt::LeftButton);
  });
  EXPECT_EQ(f.view->Zoom, 200);
}

TEST(ZoomDialog, CancelAndAnUnchangedPercentageLeaveTheView)
{
  TZoomDialogFixture f;
  f.view->SetZoom(150);
  f.Run([&](TAfxZoomDlg& d) {
    Type(d.PercentEdit, "300");
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_EQ(f.view->Zoom, 150);
  // Scroll and offset are recorded because zooming again to the same 150 could still move the
  // page. The second dialog must also have dropped the 300 typed before the cancel, or OK would
  // apply it.
  const TPoint offset = f.view->PageOffset;
  const int horz = f.view->HorzScroll();
  f.Run([&](TAfxZoomDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); });
  EXPECT_EQ(f.view->Zoom, 150);
  EXPECT_EQ(f.view->PageOffset, offset);
  EXPECT_EQ(f.view->HorzScroll(), horz);
  EXPECT_EQ(DialogZoom, 150);
}

TEST(ZoomDialog, IsKeptBetweenUsesAndNeedsAView)
{
  TZoomDialogFixture f;
  f.Run([&](TAfxZoomDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); });
  TAfxZoomDlg* first = ZoomDialogForm();
  ASSERT_NE(first, nullptr);
  // Taken while the kept form is hidden, so the count is compared with this base and not with a
  // fixed number.
  const int16_t shown = ShownDialogCount;
  f.Run([&](TAfxZoomDlg& d) {
    EXPECT_EQ(&d, first);
    EXPECT_EQ(ShownDialogCount, shown + 1);
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_EQ(ShownDialogCount, shown) << "the hidden dialog counts as hidden";
}

TEST(ZoomDialog, HelpOpensTheZoomTopicAndKeepsTheDialogOpen)
{
  TZoomDialogFixture f;
  std::vector<int32_t> topics;
  // The handler writes to a local vector through a reference, so the saved one has to be back in
  // place before the test returns.
  const THelpTopicHandler saved =
      SetHelpTopicHandler([&](const std::string&, int32_t context) { topics.push_back(context); });
  f.Run([&](TAfxZoomDlg& d) {
    QTest::mouseClick(d.HelpBtn, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
  });
  SetHelpTopicHandler(saved);
  EXPECT_EQ(topics, std::vector<int32_t>{ZoomDialogHelpContext});
  EXPECT_EQ(ZoomDialogHelpContext, 1305);
}

} // namespace tsx
