/*
 * Checks how a dialog's controls are adjusted when the shell look is applied, and how dialogs are
 * counted while they show. The handler for the look and the count are global, so the tests put the
 * former handler back and compare the count with its value at the start. Tags on single controls
 * select exceptions to the usual adjustment.
 */
#include "framework/app/dialog_counter.h"
#include "framework/app/shell_look.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/dialog_look.h"
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tsx {

namespace {

QFont Bold()
{
  QFont f;
  f.setBold(true);
  return f;
}

// A dialog with one control of each kind the look adjusts, all bold as the forms were designed.
struct TLookDialog
{
  // The form must stay the first member: the controls below take it as parent while they are
  // initialised, and it deletes them.
  QDialog form;
  QLabel* label = new QLabel("Name:", &form);
  QLabel* keptLabel = new QLabel("Heading", &form);
  QLineEdit* edit = new QLineEdit(&form);
  TAfxComboBox* combo = new TAfxComboBox(&form);
  TAfxComboBox* raisedCombo = new TAfxComboBox(&form);
  QRadioButton* radio = new QRadioButton("&Alpha", &form);
  TLookDialog()
  {
    for (QWidget* w : std::initializer_list<QWidget*>{label, keptLabel, edit, combo, raisedCombo})
      w->setFont(Bold());
    SetWidgetTag(keptLabel, -1);
    combo->setGeometry(10, 20, 100, 22);
    raisedCombo->setGeometry(10, 50, 100, 22);
    SetWidgetTag(raisedCombo, -999);
    radio->setGeometry(10, 80, 200, 20);
    SetWidgetTag(radio, -1);
  }
};

} // namespace

TEST(DialogLook, AdjustsEachKindOfControlOnceOnly)
{
  // Setting an empty handler is how the former one is obtained; InstallShellLook then puts the
  // look in its place.
  const TFormHandler saved = SetShellLookHandler({});
  InstallShellLook();
  TLookDialog d;
  ApplyDialogLook(&d.form);
  ApplyDialogLook(&d.form); // a second showing changes nothing
  EXPECT_FALSE(d.label->font().bold());
  EXPECT_TRUE(d.keptLabel->font().bold()) << "tag -1 keeps a label bold";
  EXPECT_FALSE(d.edit->font().bold());
  // One pixel is added on each side: 10 - 1 = 9 and 100 + 2 = 102. A second adjustment would have
  // given 8 and 104.
  EXPECT_EQ(d.combo->geometry(), QRect(9, 20, 102, 22));
  // The tag -999 also moves this one up a pixel, from 50 to 49.
  EXPECT_EQ(d.raisedCombo->geometry(), QRect(9, 49, 102, 22));
  // The caption is measured without its ampersand, and the result replaces the designed width of
  // 200.
  EXPECT_EQ(d.radio->width(), d.radio->fontMetrics().horizontalAdvance("Alpha") + 18);
  EXPECT_EQ(WidgetTag(&d.form), ShellLookAppliedTag);
  SetShellLookHandler(saved);
}

TEST(DialogLook, ACloseButtonKeepsItsDefaultAndCancelRoles)
{
  QDialog form;
  auto* ok = new TAfxBitBtn(&form);
  ok->SetKind(bkOK);
  ok->SetDefault(true);
  // bkOK alone brings only the default role, so Cancel is set by hand. Choosing the kind bkClose
  // would clear both, which is what MakeCloseButton must not do.
  ok->SetCancel(true);
  MakeCloseButton(*ok);
  EXPECT_EQ(ok->text(), "&Close");
  EXPECT_TRUE(ok->Default());
  EXPECT_TRUE(ok->Cancel());
}

TEST(DialogLook, OwnerDrawnTextIsBlackWithoutBackground)
{
  TRecordingCanvas canvas;
  // Colour and mode both start away from the expected values, so each has to be changed for the
  // test to pass.
  canvas.SetFontColor(0x0000FF);
  canvas.SetBkMode(bkOpaque);
  SetOwnerDrawCanvas(&canvas);
  PrepareOwnerDrawText();
  // The canvas is local, so the global pointer to it is cleared before it goes.
  SetOwnerDrawCanvas(nullptr);
  EXPECT_EQ(canvas.State().font.color, 0);
  EXPECT_EQ(canvas.State().bkMode, bkTransparent);
}

TEST(DialogLook, AManagedDialogTakesTheLookAndCountsWhileItShows)
{
  const TFormHandler saved = SetShellLookHandler({});
  InstallShellLook();
  const int16_t before = ShownDialogCount;
  {
    TLookDialog d;
    ManageDialogShowing(d.form);
    d.form.show();
    EXPECT_EQ(ShownDialogCount, before + 1);
    EXPECT_FALSE(d.label->font().bold()) << "the look is on";
    d.form.hide();
    EXPECT_EQ(ShownDialogCount, before);
    // The form is shown again and not hidden, so the count can only drop through its destruction
    // at the end of the block.
    d.form.show();
    EXPECT_EQ(ShownDialogCount, before + 1);
  } // destroyed while showing
  EXPECT_EQ(ShownDialogCount, before);
  SetShellLookHandler(saved);
}

} // namespace tsx
