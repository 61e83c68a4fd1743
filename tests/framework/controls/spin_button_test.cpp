// The spin button as a user works it: clicks, holding a button down, the wheel and the keys over
// the spin button and in its edit, and where the keyboard focus goes.
#include "framework/app/shell_look.h"
#include "framework/controls/number_spin_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace tsx {

namespace {

// An edit holding 1..40 with its spin button beside it, on a shown form.
struct TSpinFixture
{
  // The form is declared first because the edit and the spin button are built as its children. It
  // also deletes them, so the plain pointers beside it must not be deleted here.
  std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
  QLineEdit* edit = new QLineEdit(form.get());
  TNumberSpinButton* spin = new TNumberSpinButton(*edit, 1, 40, form.get());
  int ups = 0, downs = 0;
  TSpinFixture()
  {
    form->resize(200, 60);
    edit->setGeometry(10, 10, 60, 21);
    spin->setGeometry(70, 10, 16, 21);
    edit->setText("20");
    // Both lambdas keep this fixture's address, so it must stay where it was built as long as the
    // form lives.
    QObject::connect(spin, &TSpinButton::OnUpClick, [this] { ++ups; });
    QObject::connect(spin, &TSpinButton::OnDownClick, [this] { ++downs; });
    form->show();
    // hasFocus() holds only inside the active window, so the focus checks would fail without this
    // step.
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  int Value() const { return edit->text().toInt(); }
};

// Sends one wheel event to the middle of the target; 120 is one notch up and a negative angle
// turns down. sendEvent returns after the event is handled, so the value can be checked on the
// next line.
void Wheel(QWidget* target, int angle)
{
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

// Waits until the clock shows `ms` since `clock` started.
void WaitUntil(const QElapsedTimer& clock, int ms)
{
  // Measures from the clock's start, so time spent in earlier waits and checks is not added again:
  // with `ms` 500 and 300 already gone it waits 200, and past the mark it returns at once.
  const int left = ms - int(clock.elapsed());
  if (left > 0) QTest::qWait(left);
}

} // namespace

TEST(SpinButton, ButtonsAreLaidOutForEitherLookAndTheWidthIsAtLeast15)
{
  // The look is a global, so it is put back at the end; otherwise later tests would run in the
  // look of the last row.
  const bool savedLook = NewShellLook;
  const struct
  {
    const char* name;
    bool newLook;
    QSize size;
    QSize expectedSize;
    // In the classic row, up covers rows 0 to 11 and down covers 11 to 24, so row 11 is shared. In
    // the new look they cover 1 to 9 and 10 to 18 and leave one row free at the top and one at the
    // bottom.
    QRect up, down;
  } cases[] = {
      {"classic 20 x 25: the buttons share a row",
       false,
       {20, 25},
       {20, 25},
       {0, 0, 20, 12},
       {0, 11, 20, 14}},
      {"new look 15 x 20", true, {15, 20}, {15, 20}, {0, 1, 14, 9}, {0, 10, 14, 9}},
      {"10 wide is widened", false, {10, 25}, {15, 25}, {0, 0, 15, 12}, {0, 11, 15, 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewShellLook = c.newLook;
    QWidget form;
    auto* spin = new TSpinButton(&form);
    form.show(); // a hidden widget is laid out only when it shows
    spin->resize(c.size);
    EXPECT_EQ(spin->size(), c.expectedSize);
    EXPECT_EQ(spin->UpButton->geometry(), c.up);
    EXPECT_EQ(spin->DownButton->geometry(), c.down);
  }
  NewShellLook = savedLook;
}

TEST(SpinButton, ClicksStepTheEditWithinItsRangeAndMoveTheFocusToIt)
{
  TSpinFixture f;
  // Starts with the focus off the edit, so finding it there after the click proves that the click
  // moved it.
  f.spin->setFocus();
  QTest::mouseClick(f.spin->UpButton, Qt::LeftButton);
  EXPECT_EQ(f.Value(), 21);
  EXPECT_TRUE(f.edit->hasFocus()) << "typing goes on in the edit after a click";
  QTest::mouseClick(f.spin->DownButton, Qt::LeftButton);
  QTest::mouseClick(f.spin->DownButton, Qt::LeftButton);
  EXPECT_EQ(f.Value(), 19);
  f.edit->setText("40");
  QTest::mouseClick(f.spin->UpButton, Qt::LeftButton);
  EXPECT_EQ(f.Value(), 40) << "stops at the top of the range";
  // Value() reads an empty edit as 0, so a result of 1 also shows that the click wrote a number
  // into it.
  f.edit->setText("");
  QTest::mouseClick(f.spin->DownButton, Qt::LeftButton);
  EXPECT_EQ(f.Value(), 1) << "an empty edit counts as 1 and the bottom is 1";
}

TEST(SpinButton, HoldingAButtonRepeatsAfterAPauseAndPausesWhileThePointerIsOff)
{
  TSpinFixture f;
  TTimerSpeedButton* up = f.spin->UpButton;
  QElapsedTimer clock;
  clock.start();
  QTest::mousePress(up, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f.ups, 0) << "no step at the press";
  QTest::qWait(SpinRepeatDelay / 2);
  EXPECT_EQ(f.ups, 0) << "none during the pause";
  // One step ends the pause and five intervals follow, so at most 6 are due. The extra half
  // interval puts the check between two ticks and not on the edge of one.
  WaitUntil(clock, SpinRepeatDelay + 5 * SpinRepeatInterval + SpinRepeatInterval / 2);
  // One at the end of the pause, then one each interval; a loaded machine may lose a tick.
  EXPECT_GE(f.ups, 3);
  EXPECT_LE(f.ups, 6);

  // Off the button the steps stop; a release there adds none.
  QMouseEvent off(QEvent::MouseMove, QPointF(5, 60), up->mapToGlobal(QPointF(5, 60)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(up, &off);
  // Counted only after the move has been delivered, so a late tick from the holding phase is not
  // taken for a step made off the button.
  const int before = f.ups;
  QTest::qWait(4 * SpinRepeatInterval);
  EXPECT_EQ(f.ups, before) << "no steps while the pointer is off the button";
  QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(5, 60));
  EXPECT_EQ(f.ups, before) << "a release off the button adds no step";

  // A press and a release over the button are one step.
  QTest::mousePress(up, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f.ups, before + 1);
}

TEST(SpinButton, TheWheelAndTheKeysStepOverTheSpinButtonAndInTheEdit)
{
  TSpinFixture f;
  const struct
  {
    const char* name;
    bool inEdit;
    int key;   // 0: the wheel
    int angle; // eighths of a degree
    int expected;
  } cases[] = {
      {"wheel up a notch over the button", false, 0, 120, 21},
      {"wheel down two notches over the button", false, 0, -240, 18},
      {"half a notch waits for the other half", false, 0, 60, 20},
      {"wheel up in the edit", true, 0, 120, 21},
      {"Up in the edit", true, Qt::Key_Up, 0, 21},
      {"Down in the edit", true, Qt::Key_Down, 0, 19},
      {"Page Up in the edit, clamped", true, Qt::Key_PageUp, 0, 30},
      {"Page Down on the button", false, Qt::Key_PageDown, 0, 10},
      {"Up on the button", false, Qt::Key_Up, 0, 21},
      {"Space on the button clicks its focused one", false, Qt::Key_Space, 0, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.edit->setText("20");
    // The cast gives both branches one pointer type; the edit and the spin button are unrelated
    // subclasses of QWidget.
    QWidget* target = c.inEdit ? static_cast<QWidget*>(f.edit) : f.spin;
    target->setFocus();
    if (c.key == 0) {
      Wheel(target, c.angle);
      // The first 60 must leave 20, and the second brings the sum to 120 and the value to 21.
      // Finishing the notch also leaves no half turn behind for the next row, since all rows share
      // one spin button.
      if (c.angle == 60) {
        EXPECT_EQ(f.Value(), 20);
        Wheel(target, 60);
        EXPECT_EQ(f.Value(), 21) << "the second half completes the notch";
        continue;
      }
    } else {
      QTest::keyClick(target, Qt::Key(c.key));
    }
    EXPECT_EQ(f.Value(), c.expected);
  }
  // Ten steps from 35 would give 45. Ending at 40 shows that a step too large is cut to the limit
  // and not refused.
  f.edit->setText("35");
  QTest::keyClick(f.edit, Qt::Key_PageUp);
  EXPECT_EQ(f.Value(), 40) << "ten steps up stop at the top";
}

TEST(SpinButton, ADisabledSpinButtonIgnoresTheEditsKeysAndWheel)
{
  TSpinFixture f;
  // Only the spin button is disabled; the edit still takes the focus and receives the events. All
  // three inputs below step up, so one that got through could not be hidden by another.
  f.spin->setEnabled(false);
  f.edit->setFocus();
  QTest::keyClick(f.edit, Qt::Key_Up);
  Wheel(f.edit, 120);
  QTest::mouseClick(f.spin->UpButton, Qt::LeftButton);
  EXPECT_EQ(f.Value(), 20);
  EXPECT_FALSE(f.spin->UpButton->isEnabled()) << "its arrows follow its state";
}

} // namespace tsx
