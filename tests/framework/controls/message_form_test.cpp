/*
 * Checks the message dialogs from two sides. BuildMessageForm returns a form that is not shown,
 * whose buttons, captions and geometry are measured directly. ShowMessageBox runs modally and
 * blocks, so WhenBoxShows has to queue the user's action before the call, and the returned result
 * is then compared. Tests that show a box hold a TDialogsInstalled, which puts the real dialogs in
 * place of the current handler for as long as it lives.
 */
#include "framework/app/afx_hook.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_label.h"
#include "framework/controls/help_context.h"
#include "framework/controls/message_form.h"
#include "framework/view/view_fixture.h"
#include "message_box_driver.h"

#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace tsx {
namespace {

// Children are found in the order they were added, which says nothing about their place on the
// form, so they are sorted by x.
std::vector<TAfxBitBtn*> ButtonsLeftToRight(QWidget* form)
{
  auto buttons = form->findChildren<TAfxBitBtn*>();
  std::vector<TAfxBitBtn*> sorted(buttons.begin(), buttons.end());
  std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  return sorted;
}

// The result expected from each key for one button set. StayedOpen stands for a key that no button
// answers: the box is still up and the driver closes it.
struct TButtonSetCase
{
  const char* name;
  TMessageButtons buttons;
  int16_t enter;
  int16_t escape;
};

// Listed by name, not as a dump of its bytes.
void PrintTo(const TButtonSetCase& c, std::ostream* os)
{
  *os << c.name;
}

class MessageBoxButtonSets : public testing::TestWithParam<TButtonSetCase>
{
protected:
  TDialogsInstalled dialogs_;
};

// The key is queued first because ShowMessageBox does not return until the box has closed.
int16_t AnswerWithKey(TMessageButtons buttons, Qt::Key key)
{
  WhenBoxShows([key](QDialog* box) { QTest::keyClick(KeyTarget(box), key); });
  return ShowMessageBox("Question", mkQuestion, buttons);
}

TEST_P(MessageBoxButtonSets, EnterEscapeAndCloseBoxAnswer)
{
  const TButtonSetCase c = GetParam();
  EXPECT_EQ(AnswerWithKey(c.buttons, Qt::Key_Return), c.enter) << "Enter";
  EXPECT_EQ(AnswerWithKey(c.buttons, Qt::Key_Escape), c.escape) << "Escape";
  // The close box gives mrCancel for every set in the table, also where there is no Cancel button
  // and Escape means something else: for Yes and No, Escape answers mrNo but closing answers
  // mrCancel.
  WhenBoxShows([](QDialog* box) { box->close(); });
  EXPECT_EQ(ShowMessageBox("Question", mkQuestion, c.buttons), mrCancel) << "close box";
  EXPECT_FALSE(MessageBoxActive);
}

// Escape goes to Cancel if it is there, else to No, else to OK. With OK and Abort it therefore
// answers OK and not Abort, and with Abort, Retry and Ignore nothing takes it. 0xFE00 sets bits 9
// to 15, all above the nine that stand for buttons.
INSTANTIATE_TEST_SUITE_P(
    Sets, MessageBoxButtonSets,
    testing::Values(TButtonSetCase{"OkCancel", mbOK | mbCancel, mrOk, mrCancel},
                    TButtonSetCase{"YesNo", mbYes | mbNo, mrYes, mrNo},
                    TButtonSetCase{"YesNoCancel", mbYes | mbNo | mbCancel, mrYes, mrCancel},
                    TButtonSetCase{"Ok", mbOK, mrOk, mrOk},
                    TButtonSetCase{"Cancel", mbCancel, mrCancel, mrCancel},
                    TButtonSetCase{"OkAbort", mbOK | mbAbort, mrOk, mrOk},
                    TButtonSetCase{"AbortRetryIgnore", mbAbort | mbRetry | mbIgnore, mrAbort,
                                   StayedOpen},
                    TButtonSetCase{"YesNoAll", mbYes | mbNo | mbAll, mrYes, mrNo},
                    TButtonSetCase{"NoCancel", mbNo | mbCancel, mrNo, mrCancel},
                    TButtonSetCase{"None", 0, StayedOpen, StayedOpen},
                    // Bits above the Help button are ignored.
                    TButtonSetCase{"OkWithHighBits", TMessageButtons(mbOK | 0xFE00), mrOk, mrOk}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageForm, ButtonsAppearInBitOrderWithTheirCaptionsNamesAndResults)
{
  TDialogsInstalled dialogs;
  // 511 is 0x1FF, the nine lowest bits, so every button is present.
  const auto form = BuildMessageForm("All of them", mkQuestion, 511);
  const auto buttons = ButtonsLeftToRight(form.get());
  const std::vector<std::tuple<const char*, const char*, int16_t>> expected = {
      {"YES", "&Yes", mrYes},          {"NO", "&No", mrNo},         {"OK", "&OK", mrOk},
      {"CANCEL", "&Cancel", mrCancel}, {"ABORT", "Abort", mrAbort}, {"RETRY", "&Retry", mrRetry},
      {"IGNORE", "&Ignore", mrIgnore}, {"ALL", "&All", mrAll},      {"HELP", "&Help", mrNone}};
  ASSERT_EQ(buttons.size(), expected.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, caption, result] = expected[i];
    EXPECT_EQ(buttons[i]->objectName(), name);
    EXPECT_EQ(buttons[i]->text(), caption);
    EXPECT_EQ(buttons[i]->size(), QSize(73, 23));
    if (i > 0) EXPECT_EQ(buttons[i]->x(), buttons[i - 1]->x() + 73 + 8);
    // Help has no result because it does not close the box, so there is no answer to wait for.
    if (result == mrNone) continue;
    // A structured binding cannot be captured by name in standard C++ before C++20, so the lambda
    // takes a copy of its own.
    WhenBoxShows([name = name](QDialog* box) {
      QTest::mouseClick(box->findChild<TAfxBitBtn*>(name), Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessageBox("All of them", mkQuestion, 511), result) << name;
  }
  // The row is centred: n x 73 + (n - 1) x 8 + 30 wide.
  EXPECT_EQ(form->width(), 9 * 73 + 8 * 8 + 30);
  // For nine buttons the form is 657 + 64 + 30 = 751 wide. The row with its margins fills it, so
  // the two halves cancel and the first button stands 15 pixels in, half of the 30.
  EXPECT_EQ(buttons[0]->x(), form->width() / 2 - form->width() / 2 + 15);
}

// At most one button of these sets may hold Cancel, as it decides what Escape does. OK takes it
// when neither Cancel nor No is present, and is then the Default button as well.
TEST(MessageForm, NoGivesUpCancelToCancelAndOkAloneTakesIt)
{
  const auto both = BuildMessageForm("x", mkQuestion, mbYes | mbNo | mbCancel);
  EXPECT_FALSE(both->findChild<TAfxBitBtn*>("NO")->Cancel());
  EXPECT_TRUE(both->findChild<TAfxBitBtn*>("CANCEL")->Cancel());
  const auto okOnly = BuildMessageForm("x", mkError, mbOK | mbRetry);
  EXPECT_TRUE(okOnly->findChild<TAfxBitBtn*>("OK")->Cancel());
  EXPECT_TRUE(okOnly->findChild<TAfxBitBtn*>("OK")->Default());
}

TEST(MessageForm, HelpOpensTheTopicOfTheContextAndLeavesTheBoxOpen)
{
  TDialogsInstalled dialogs;
  std::vector<int32_t> topics;
  const THelpTopicHandler previous =
      SetHelpTopicHandler([&](const std::string& file, int32_t context) {
        EXPECT_EQ(file, ApplicationHook().GetHelpFileName());
        topics.push_back(context);
      });
  // Context 0 has no topic, so clicking Help must leave the handler uncalled; 1415 must reach it.
  // In both rounds the box has to survive the Help click, so that OK can still end it with mrOk.
  for (const int32_t context : {0, 1415}) {
    bool stayed = false;
    WhenBoxShows([&](QDialog* box) {
      QTest::mouseClick(box->findChild<TAfxBitBtn*>("HELP"), Qt::LeftButton);
      stayed = box->isVisible();
      QTest::mouseClick(box->findChild<TAfxBitBtn*>("OK"), Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessageBox("Help?", mkInformation, mbOK | mbHelp, context), mrOk);
    EXPECT_TRUE(stayed) << context;
  }
  EXPECT_EQ(topics, std::vector<int32_t>{1415});
  // The handler writes to a local vector, so it must not outlive this test.
  SetHelpTopicHandler(previous);
}

TEST(MessageForm, KindGivesCaptionAndIcon)
{
  const std::vector<std::pair<TMessageKind, QString>> kinds = {
      {mkWarning, "Warning"},
      {mkError, "Error"},
      {mkInformation, "Information"},
      {mkQuestion, "Confirm"},
      {mkPlain, QFileInfo(QCoreApplication::applicationFilePath()).fileName()}};
  for (const auto& [kind, caption] : kinds) {
    const auto form = BuildMessageForm("Text", kind, mbOK);
    EXPECT_EQ(form->windowTitle(), caption);
    auto* image = form->findChild<QLabel*>("Image");
    EXPECT_EQ(image != nullptr, kind != mkPlain) << caption.toStdString();
    auto* label = form->findChild<TAfxLabel*>("Message");
    ASSERT_TRUE(label);
    // The text starts after a margin of 10, the icon and a gap of 10, so an icon 32 wide would put
    // it at 52. Without an icon it starts at 10.
    EXPECT_EQ(label->x(), image ? 10 + image->width() + 10 : 10);
  }
}

TEST(MessageForm, EmptySetKeepsTheMinimumSize)
{
  const auto form = BuildMessageForm("", mkPlain, 0);
  EXPECT_TRUE(form->findChildren<TAfxBitBtn*>().isEmpty());
  EXPECT_GE(form->width(), 150);
  EXPECT_GE(form->height(), 55);
}

TEST(MessageForm, LongTextWrapsAtHalfTheScreenWidth)
{
  std::string words;
  // The text holds no line break, so the extra lines can come from wrapping alone.
  for (int i = 0; i < 40; ++i)
    words += "wrapping ";
  const auto form = BuildMessageForm(words, mkPlain, mbOK);
  auto* label = form->findChild<TAfxLabel*>("Message");
  const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
  EXPECT_LE(label->width(), half);
  EXPECT_GT(label->height(), 2 * label->fontMetrics().height());
}

TEST(MessageForm, ShortTextCentresOnTheIconAndTallTextCentresTheIcon)
{
  const auto one = BuildMessageForm("One line", mkError, mbCancel);
  auto* label = one->findChild<TAfxLabel*>("Message");
  auto* image = one->findChild<QLabel*>("Image");
  EXPECT_EQ(image->y(), 10);
  // Each height is halved on its own, and the rounding matters: an icon of 32 and a label of 15
  // give 16 - 7 = 9, while half the difference would be 8.
  EXPECT_EQ(label->y(), 10 + image->height() / 2 - label->height() / 2);
  EXPECT_EQ(one->findChild<TAfxBitBtn*>("CANCEL")->y(), image->y() + image->height() + 10);

  const auto tall = BuildMessageForm("1\n2\n3\n4\n5\n6", mkError, mbCancel);
  label = tall->findChild<TAfxLabel*>("Message");
  image = tall->findChild<QLabel*>("Image");
  EXPECT_EQ(label->y(), 10);
  // The roles change once the text is taller than the icon: the text stays at 10, the icon moves
  // to its middle, and the button goes 10 below the text.
  EXPECT_EQ(image->y(), 10 + label->height() / 2 - image->height() / 2);
  EXPECT_EQ(tall->findChild<TAfxBitBtn*>("CANCEL")->y(), label->y() + label->height() + 10);
}

TEST(MessageForm, GivenPositionReplacesTheComputedOneAndTheFlagShowsWhileUp)
{
  TDialogsInstalled dialogs;
  QPoint at;
  bool active = false;
  // Position and flag are read while the box is up, as neither can be seen once the call has
  // returned.
  WhenBoxShows([&](QDialog* box) {
    at = box->pos();
    active = MessageBoxActive;
    box->close();
  });
  ShowMessageBoxAt("Placed", mkInformation, mbOK, 0, 40, 30);
  EXPECT_EQ(at, QPoint(40, 30));
  EXPECT_TRUE(active);
  EXPECT_FALSE(MessageBoxActive);

  // Without an active window the box is centred on the screen.
  QSize size;
  WhenBoxShows([&](QDialog* box) {
    at = box->pos();
    size = box->size();
    box->close();
  });
  // -1 for both coordinates asks for the computed position.
  ShowMessageBoxAt("Centred", mkInformation, mbOK, 0, -1, -1);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(at,
            QPoint(screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2));
}

// File names are the system's own text: the save question names a file as its folder shows it.
TEST(MessageForm, AFileNamedInJapaneseIsNamedSoInTheSaveQuestion)
{
  TDialogsInstalled dialogs;
  TViewFixture f;
  // The escapes are the UTF-8 bytes of the name. The question must decode them as such and leave
  // the folder out.
  f.doc->FileName = "/tmp/\xE6\x97\xA5\xE6\x9C\xAC.zqz"; // 日本.zqz
  f.doc->Modified = true;
  QString shown;
  WhenBoxShows([&](QDialog* box) {
    shown = box->findChild<QLabel*>("Message")->text();
    box->reject();
  });
  // Dismissing the question is no permission to lose the changes, so the document refuses to
  // close.
  EXPECT_FALSE(f.doc->CanClose());
  EXPECT_EQ(shown, QString::fromUtf8("File '\xE6\x97\xA5\xE6\x9C\xAC.zqz' has been modified but "
                                     "not saved. Do you wish to save it now?"));
}

} // namespace
} // namespace tsx
