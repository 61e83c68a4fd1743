// The Edit Text and font dialogs, typed into and clicked as a user does.
#include "drawing/text/edit_text_dialog.h"
#include "drawing/text/font_style_command.h"
#include "drawing/text/text_style.h"
#include "drawing/text/ui/edit_text_form.h"
#include "drawing/text/ui/font_dialog_form.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_colour_combo_box.h"
#include "shell/file_dialog_driver.h"

#include "framework/controls/afx_bit_btn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Each test starts with both real dialogs installed as handlers and ends with empty handlers, so
// no test inherits a dialog from another.
class TextDialogsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    InstallEditTextDialog();
    InstallFontDialog();
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    SetEditTextDialogHandler({});
    SetFontDialogHandler({});
  }
};

TEST_F(TextDialogsTest, TheTypedTextComesBackOnOK)
{
  QString caption;
  bool editFocused = false;
  // The action is registered before EditTextDialog is called, because that call returns only once
  // the form is closed and this lambda is what closes it.
  WhenDialogShows([&](QDialog* dialog) {
    caption = dialog->windowTitle();
    auto* edit = dialog->findChild<QLineEdit*>("TextMemo");
    // A failed ASSERT returns from the lambda only; the test itself goes on after EditTextDialog.
    ASSERT_NE(edit, nullptr);
    // The window may not be active yet on a busy machine: the widget that takes the focus
    // when it is tells what the form chose.
    editFocused = dialog->focusWidget() == edit;
    // The first key replaces the selection, so "old" gives way to the typed words instead of
    // staying beside them.
    edit->selectAll();
    QTest::keyClicks(edit, "R1 and C2");
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  std::string text = "old";
  EXPECT_TRUE(EditTextDialog(text, TextCapacity));
  EXPECT_EQ(text, "R1 and C2");
  EXPECT_EQ(caption, "Edit Text");
  EXPECT_TRUE(editFocused) << "the edit has the focus when the form opens";
}

TEST_F(TextDialogsTest, CancelLeavesTheTextAndTheCapacityCutsIt)
{
  // Cancel discards what was typed: the call answers false and the caller's string keeps "kept".
  WhenDialogShows([](QDialog* dialog) {
    QTest::keyClicks(dialog->findChild<QLineEdit*>("TextMemo"), "changed");
    QTest::mouseClick(dialog->findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
  });
  std::string text = "kept";
  EXPECT_FALSE(EditTextDialog(text, TextCapacity));
  EXPECT_EQ(text, "kept");

  WhenDialogShows([](QDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("TextMemo");
    edit->clear();
    QTest::keyClicks(edit, "abcdefgh");
    // Return in the edit accepts the form just as a click on OK does. Eight characters are typed
    // against a capacity of 5, so "abcde" comes back.
    QTest::keyClick(edit, Qt::Key_Return);
  });
  std::string cut;
  EXPECT_TRUE(EditTextDialog(cut, 5));
  EXPECT_EQ(cut, "abcde");
}

TEST_F(TextDialogsTest, TheEditHoldsAtMost255Characters)
{
  int maxLength = 0;
  // This action presses no button and the answer of the call goes unchecked; only the limit read
  // here counts.
  WhenDialogShows(
      [&](QDialog* dialog) { maxLength = dialog->findChild<QLineEdit*>("TextMemo")->maxLength(); });
  std::string text;
  EditTextDialog(text, TextCapacity);
  EXPECT_EQ(maxLength, 255);
}

TEST_F(TextDialogsTest, TheFontDialogShowsAndAnswersTheChosenFont)
{
  TFontChoice shown;
  int sizeMin = 0, sizeMax = 0;
  WhenDialogShows([&](QDialog* dialog) {
    // The cast is unchecked, so the action must run for the font dialog and no other.
    auto* form = static_cast<TFontDlg*>(dialog);
    // Read before the controls are touched, so this is what the form made of the caller's font.
    shown = form->Choice();
    sizeMin = form->FontSizeSpin->minimum();
    sizeMax = form->FontSizeSpin->maximum();
    form->FontNameCombo->setEditText("Courier New");
    form->FontStyleCombo->setCurrentIndex(1); // bold
    form->FontSizeSpin->setValue(14);
    QTest::mouseClick(form->StrikeOutCheck, Qt::LeftButton);
    QTest::mouseClick(form->OKBtn, Qt::LeftButton);
  });
  TFontChoice font{"Arial", 10, fsItalic | fsUnderline, 0x000000FF};
  // Setting an empty handler returns the one SetUp installed, which the test then calls directly.
  TFontDialogHandler handler = SetFontDialogHandler({});
  EXPECT_TRUE(handler(font, FontStyleHelpContext));
  EXPECT_EQ(shown, (TFontChoice{"Arial", 10, fsItalic | fsUnderline, 0x000000FF}));
  EXPECT_EQ(sizeMin, 4);
  EXPECT_EQ(sizeMax, 99);
  // The style combo swaps italic for bold, the untouched underline survives, the click adds
  // strike-out, and the colour passes through unchanged.
  EXPECT_EQ(font, (TFontChoice{"Courier New", 14, fsBold | fsUnderline | fsStrikeOut, 0x000000FF}));
}

TEST_F(TextDialogsTest, AFontThatDoesNotExistIsRefused)
{
  std::vector<std::string> messages;
  // The refusal is recorded and answered with mrOk at once, so no real box waits for a click.
  auto previous = SetMessageBoxHandler(
      [&](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
        messages.push_back(text);
        return int16_t(mrOk);
      });
  bool stayed = false;
  WhenDialogShows([&](QDialog* dialog) {
    auto* form = static_cast<TFontDlg*>(dialog);
    form->FontNameCombo->setEditText("No Such Face At All");
    QTest::mouseClick(form->OKBtn, Qt::LeftButton);
    // The click is handled before mouseClick returns, so a form still visible here has refused the
    // name.
    stayed = form->isVisible();
  });
  TFontChoice font;
  TFontDialogHandler handler = SetFontDialogHandler({});
  EXPECT_FALSE(handler(font, FontStyleHelpContext)) << "left open, then cancelled";
  SetMessageBoxHandler(previous);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(messages, std::vector<std::string>{NoSuchFontMessage});
  // The refused name never reaches the caller: the font keeps the name it was constructed with.
  EXPECT_EQ(font.Name, "Arial");
}

} // namespace
} // namespace tsx
