/*
 * Drives the routing option dialogs without a user: options go in through the constructor, widgets
 * are set or clicked, and Options() is read back to see what the dialog would store. Much of it
 * concerns values that depend on each other, as the track does on the grid and vias do on the
 * layer. The message box and help handlers are global and some capture a test's locals by
 * reference, so a test that sets one puts the old one back at its end.
 */
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "router/ui/route_options_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tsx {

TEST(RouteOptionsDialogTest, FineGridShowsAndStoresTheThinTrack)
{
  TRoutingOptions o;
  o.Grid = 1;
  o.Track = 0; // 0.060" would short at 0.050"
  TDlgOptionsAR dialog(o);
  EXPECT_FALSE(dialog.Layout.cboTrack->isEnabled());
  // The constructor already replaces the track it was given: 0 went in, and both the box and the
  // stored value say 2.
  EXPECT_EQ(dialog.Layout.cboTrack->currentIndex(), 2);
  EXPECT_EQ(dialog.Options().Track, 2);
  // Back to the standard grid: the standard track.
  dialog.Layout.cboGrid->setCurrentIndex(0);
  EXPECT_TRUE(dialog.Layout.cboTrack->isEnabled());
  // The track becomes 1 and does not return to the 0 from the start; the replaced value is not
  // remembered.
  EXPECT_EQ(dialog.Options().Track, 1);
}

TEST(RouteOptionsDialogTest, ViasNeedBothSides)
{
  TRoutingOptions o;
  // Contradictory on purpose: vias asked for with a single layer. The dialog must drop the wish
  // and not just grey the box.
  o.Layer = 0;
  o.UseVias = true;
  TDlgOptionsAR dialog(o);
  EXPECT_FALSE(dialog.Layout.optVia->isEnabled());
  EXPECT_FALSE(dialog.Options().UseVias);
  dialog.show();
  dialog.Layout.cboLayer->setCurrentIndex(2);
  EXPECT_TRUE(dialog.Layout.optVia->isEnabled());
  // Space toggles the box, so ending with vias on also proves it was unchecked until now.
  QTest::keyClick(dialog.Layout.optVia, Qt::Key_Space);
  EXPECT_TRUE(dialog.Options().UseVias);
}

TEST(RouteOptionsDialogTest, StrategyTimeIsCheckedOnClose)
{
  std::vector<std::string> messages;
  // Records the text and answers at once, as a real message box would wait for a user.
  const auto old = SetMessageBoxHandler([&](const std::string& t, auto, auto, auto, auto, auto) {
    messages.push_back(t);
    return int16_t(mrCancel);
  });
  TRoutingOptions o;
  o.NetTime = 0;
  o.AdaptiveStrategy = true;
  TDlgOptionsAR dialog(o);
  TDlgOptionsARStrategy& s = *dialog.Strategy;
  EXPECT_FALSE(s.optTime->isChecked()) << "no time limit";
  EXPECT_FALSE(s.CustomTEdit->isEnabled());
  EXPECT_FALSE(s.cboStrategy->isEnabled()) << "greyed while adaptive";
  s.optTime->setChecked(true);
  s.CustomTEdit->setText("");
  // Typed as a key press, so the letter passes through the edit's own input handling, which
  // setText would skip.
  QTest::keyClicks(s.CustomTEdit, "x");
  s.CloseBtnClick();
  EXPECT_EQ(messages, std::vector<std::string>{"Invalid time. Please enter a valid number."});
  s.CustomTEdit->setText("45");
  // Options() takes the time from the edit straight away; the strategy dialog is not closed again
  // first.
  EXPECT_EQ(dialog.Options().NetTime, 45);
  SetMessageBoxHandler(old);
}

TEST(RouteOptionsDialogTest, DefaultRestoresTheBuiltInValuesAfterAYes)
{
  // Takes any arguments and answers yes to whatever is asked.
  const auto old = SetMessageBoxHandler([](auto&&...) { return int16_t(mrYes); });
  TRoutingOptions o;
  // These three differ from the built-in values, so each expectation below fails if its field is
  // not reset.
  o.Layer = 2;
  o.NetTime = 5;
  o.AdaptiveStrategy = false;
  TDlgOptionsAR dialog(o);
  QTest::mouseClick(dialog.DefaultBtn, Qt::LeftButton);
  const TRoutingOptions back = dialog.Options();
  EXPECT_EQ(back.Layer, 0);
  EXPECT_EQ(back.NetTime, 30);
  EXPECT_TRUE(back.AdaptiveStrategy);
  SetMessageBoxHandler(old);
}

TEST(RouteOptionsDialogTest, HelpOpensEachDialogsTopic)
{
  std::vector<int32_t> topics;
  const THelpTopicHandler previous =
      SetHelpTopicHandler([&](const std::string&, int32_t context) { topics.push_back(context); });
  TDlgOptionsAR autoRoute{TRoutingOptions{}};
  TDlgOptionsST ruvirIruvi{TRuvirIruviOptions{}};
  const struct
  {
    const char* name;
    QDialog* dialog;
    TAfxBitBtn* help;
    int32_t topic;
  } cases[] = {
      {"Options - Auto Route", &autoRoute, autoRoute.HelpBtn, 1505},
      {"its strategy dialog", autoRoute.Strategy, autoRoute.Strategy->HelpBtn, 1505},
      {"Options - RuvirIruvi", &ruvirIruvi, ruvirIruvi.HelpBtn, 1510},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.dialog->show();
    // Cleared after show(), so that just the topics opened by the click are counted.
    topics.clear();
    QTest::mouseClick(c.help, Qt::LeftButton);
    EXPECT_EQ(topics, std::vector<int32_t>{c.topic});
    EXPECT_TRUE(c.dialog->isVisible()) << "help leaves the dialog open";
    c.dialog->hide();
  }
  SetHelpTopicHandler(previous);
}

} // namespace tsx
