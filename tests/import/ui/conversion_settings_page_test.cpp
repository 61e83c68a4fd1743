// The conversion forms' Settings page as the user works it: the enabling rules and their two
// extra effects follow clicks, the spin buttons step the width, and the page gives back what the
// user chose.
#include "import/ui/conversion_settings_page.h"

#include "conversion_dialog_fixture.h"
#include "pcb/copper/ui/length_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace tsx {
namespace {

// These tests drive one settings page with real mouse clicks and look at both its controls and the
// options it gives back. Show loads a set of options and then applies the enabling rules, in the
// order a form does. Clicks and typed text change the page, and Stored collects the outcome as a
// TConversionOptions. Message boxes are recorded by the base fixture, so a test can also check
// that none appeared.
class ConversionSettingsPageTest : public ConversionDialogFixture
{
protected:
  // The page begins with the default options: auto placement on, nets chosen and auto routing on.
  // The tests' first clicks rely on that state, since a click on a check box toggles it.
  void SetUp() override
  {
    ConversionDialogFixture::SetUp();
    Show(TConversionOptions{});
  }

  // The page as a form shows it: loaded, then the rules applied.
  void Show(const TConversionOptions& o)
  {
    page.LoadCustomSettings(o);
    page.UpdateCustomControls();
    page.show();
  }
  TConversionOptions Stored() const
  {
    // Starts from the defaults, so a field the page failed to store would come back as its default
    // and fail the comparison with a different value.
    TConversionOptions o;
    page.StoreCustomSettings(o);
    return o;
  }

  TConversionSettingsPage page;
};

TEST_F(ConversionSettingsPageTest, TheControlsCarryTheirNamesCaptionsAndStyles)
{
  const struct
  {
    const char* name;
    const char* caption;
  } buttons[] = {
      {"optAutoPlacement", "Auto Component &Placement:"},
      {"optBoard", "Add &VazarAdiro:"},
      {"optAddLabels", "&Label Components"},
      {"optAutoID", "&Number Components"},
      {"optStyle", "Show &Finished Layout in Style:"},
      {"optNoConnects", "N&o Connections"},
      {"optConnectNets", "Conn&ect Nets"},
      {"optConnectTracks", "Connect &Tracks"},
      {"optAutoRoute", "&Automatically Route Nets"},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    // Found by object name, so the name is tested as well as the caption. The ampersands in the
    // captions mark the keyboard mnemonics.
    auto* found = page.findChild<QAbstractButton*>(b.name);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text(), b.caption);
  }
  for (const char* name : {"PlacementSlider", "BoardSlider"}) {
    SCOPED_TRACE(name);
    auto* slider = page.findChild<QSlider*>(name);
    ASSERT_TRUE(slider);
    // The same 0 to 4 that reading the settings file clamps the compact level and the board margin
    // to.
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 4);
  }
  ASSERT_TRUE(page.findChild<QLineEdit*>("CustomWEdit"));
  // Five characters are just enough for the widest value, "1.000".
  EXPECT_EQ(page.CustomW->Edit->maxLength(), 5);
  EXPECT_TRUE(page.findChild<QToolButton*>("CustomWSpinUp"));
  EXPECT_TRUE(page.findChild<QToolButton*>("CustomWSpinDown"));
  EXPECT_EQ(page.lblUnit->text(), "\"");
  EXPECT_EQ(page.lblPlacementHint->text(), "(Use slider to adjust size of board)");
  EXPECT_EQ(page.lblBoardHint->text(), "(Use slider to adjust board margin)");
  QStringList styles;
  for (int i = 0; i < page.cboStyle->count(); ++i)
    styles << page.cboStyle->itemText(i);
  EXPECT_EQ(styles, (QStringList{"Normal (Default)", "Real World", "Corvane Classic", "Artwork",
                                 "Artwork (Silk Screen)"}));
}

TEST_F(ConversionSettingsPageTest, ConnectTracksTakesAutoRouteAwayAndConnectNetsGivesItBack)
{
  ASSERT_TRUE(page.optAutoRoute->isChecked());
  ASSERT_FALSE(page.CustomW->Edit->isEnabled()) << "nets need no width";
  Click(page.optConnectTracks);
  EXPECT_FALSE(page.optAutoRoute->isEnabled());
  EXPECT_FALSE(page.optAutoRoute->isChecked());
  EXPECT_TRUE(page.CustomW->Edit->isEnabled());
  EXPECT_TRUE(page.CustomW->Up->isEnabled());
  EXPECT_TRUE(page.lblUnit->isEnabled());
  EXPECT_EQ(page.focusWidget(), page.CustomW->Edit) << "the width is what to type next";
  // The default 20 thou shown in inches. It is selected whole, so typing replaces it.
  EXPECT_EQ(page.CustomW->Edit->selectedText(), "0.020");

  Click(page.optConnectNets);
  EXPECT_TRUE(page.optAutoRoute->isEnabled());
  EXPECT_TRUE(page.optAutoRoute->isChecked()) << "with auto placement on, nets are routed again";
  EXPECT_FALSE(page.CustomW->Edit->isEnabled());

  Click(page.optNoConnects);
  EXPECT_FALSE(page.optAutoRoute->isChecked());
  // The stored number for no connections is 0, against 1 for tracks and 2 for nets.
  EXPECT_EQ(ConnectionsValue(Stored()), 0);
}

TEST_F(ConversionSettingsPageTest, UncheckingAutoPlacementTakesTheBoardAndAutoRouteAway)
{
  Click(page.optAutoPlacement);
  for (QWidget* w : std::initializer_list<QWidget*>{
           page.PlacementSlider, page.lblPlacementSmaller, page.lblPlacementHint, page.optBoard,
           page.BoardSlider, page.lblBoardHint, page.optAutoRoute}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->isEnabled());
  }
  EXPECT_FALSE(page.optBoard->isChecked());
  EXPECT_FALSE(page.optAutoRoute->isChecked());
  // Going from tracks back to nets checks auto routing when placement is on, as the test before
  // shows. Here placement is off, so the same two clicks must leave it unchecked.
  Click(page.optConnectTracks);
  Click(page.optConnectNets);
  EXPECT_FALSE(page.optAutoRoute->isChecked()) << "no routing without placed components";

  // Placement back on: the board stays off until the user asks for it.
  Click(page.optAutoPlacement);
  EXPECT_TRUE(page.optBoard->isEnabled());
  EXPECT_FALSE(page.optBoard->isChecked());
  EXPECT_FALSE(page.BoardSlider->isEnabled());
  Click(page.optBoard);
  EXPECT_TRUE(page.BoardSlider->isEnabled());
  // Taken after both boxes are back on, to show that auto routing does not come back with them.
  const TConversionOptions o = Stored();
  EXPECT_TRUE(o.AutoPlace);
  EXPECT_TRUE(o.AddBoard);
  EXPECT_TRUE(page.optAutoRoute->isEnabled());
  EXPECT_FALSE(o.AutoRoute) << "enabled again, but only a click on Connect Nets checks it";
}

TEST_F(ConversionSettingsPageTest, AStyleLeftChosenWithoutAFinishedLayoutStoresNormal)
{
  page.cboStyle->setCurrentIndex(3); // "Artwork"
  Click(page.optStyle);
  EXPECT_FALSE(page.cboStyle->isEnabled());
  EXPECT_EQ(page.cboStyle->currentText(), "Artwork") << "the combo keeps its choice";
  TConversionOptions o = Stored();
  EXPECT_FALSE(o.UseStyle);
  // The combo still stands at index 3, but with the box unchecked 0 is stored instead. Checking
  // the box again gives 3 back without a new choice.
  EXPECT_EQ(o.Style, 0);
  Click(page.optStyle);
  o = Stored();
  EXPECT_TRUE(o.UseStyle);
  EXPECT_EQ(o.Style, 3);
}

TEST_F(ConversionSettingsPageTest, WhatIsLoadedComesBackUnchanged)
{
  // Both sets are combinations the enabling rules leave alone: tracks go without auto routing, no
  // placement goes without a board, and an unused style is 0. A set that broke a rule would be
  // changed by loading and could not come back equal.
  TConversionOptions tracks;
  tracks.AutoPlace = true;
  tracks.CompactLevel = 4;
  tracks.AddBoard = true;
  tracks.BoardMargin = 0;
  tracks.AddLabels = false;
  tracks.AutoNumber = false;
  tracks.AddConnections = true;
  tracks.ConnectionsAsNets = false;
  tracks.AutoRoute = false;
  tracks.TrackWidth = 125;
  tracks.UseStyle = true;
  tracks.Style = 2;
  TConversionOptions none;
  none.AutoPlace = false;
  none.AddBoard = false;
  none.CompactLevel = 1;
  none.BoardMargin = 3;
  none.AddConnections = false;
  none.ConnectionsAsNets = false;
  none.AutoRoute = false;
  none.UseStyle = false;
  none.Style = 0;
  none.TrackWidth = 1000;
  const struct
  {
    const char* name;
    TConversionOptions options;
  } cases[] = {{"defaults", {}}, {"tracks", tracks}, {"no connections", none}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same page is loaded again for each case, so any control that loading failed to set would
    // keep the previous case's value.
    Show(c.options);
    EXPECT_EQ(Stored(), c.options);
  }
  Show(tracks);
  EXPECT_EQ(page.CustomW->Edit->text(), "0.125") << "inches with three decimals";
  EXPECT_EQ(page.PlacementSlider->value(), 4);
  EXPECT_TRUE(page.optConnectTracks->isChecked());
}

TEST_F(ConversionSettingsPageTest, TheWidthTextIsReadWithALeadingZeroAndKeptWithinTheLimits)
{
  Click(page.optConnectTracks);
  // Expected widths in thousandths of an inch, limited to 10 and 1000. For example ".5" is read as
  // 0.5 inch and gives 500, "2" would be 2000 and is cut to 1000, and "0.001" would be 1 and is
  // raised to 10.
  const struct
  {
    const char* text;
    int16_t thou;
  } cases[] = {
      {"", 10}, // an empty text counts as the narrowest track
      {".5", 500},   {"0.05", 50}, {"2", 1000},
      {"0.001", 10}, {"abc", 10}, // not a number: 0, then the lower limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    page.CustomW->Edit->setText(c.text);
    EXPECT_EQ(Stored().TrackWidth, c.thou);
  }
  // Storing corrects a bad text silently; the messages belong to CheckCustomWidth.
  EXPECT_TRUE(messages.empty());
}

TEST_F(ConversionSettingsPageTest, TheSpinButtonsStepTenThouWithinTheLimits)
{
  // The spin buttons are enabled only while tracks are chosen, and a disabled button ignores
  // clicks.
  Click(page.optConnectTracks);
  // One step is 0.010 inch, held at the limits: 0.995 up would be 1.005 and stops at 1.000. An
  // empty text counts as 0.010, so one step up gives 0.020.
  const struct
  {
    const char* from;
    bool up;
    const char* to;
  } cases[] = {
      {"0.020", true, "0.030"}, {"0.020", false, "0.010"}, {"0.010", false, "0.010"},
      {"0.995", true, "1.000"}, {"1.000", true, "1.000"},  {"", true, "0.020"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.up ? " up" : " down"));
    page.CustomW->Edit->setText(c.from);
    Click(c.up ? page.CustomW->Up : page.CustomW->Down);
    EXPECT_EQ(page.CustomW->Edit->text(), c.to);
  }
}

TEST_F(ConversionSettingsPageTest, TheWidthIsCheckedOnlyWhileTracksAreChosen)
{
  // Text that is no number and a number outside the limits have different messages. 0.005 and 1.5
  // can be read but lie outside 0.010 to 1, so they get the one that names the range.
  const struct
  {
    const char* name;
    QRadioButton* choice;
    const char* text;
    bool accepted;
    std::vector<std::string> messages;
  } cases[] = {
      {"tracks, not a number", page.optConnectTracks, "abc", false, {InvalidTrackWidth}},
      {"tracks, empty", page.optConnectTracks, "", false, {InvalidTrackWidth}},
      {"tracks, too narrow",
       page.optConnectTracks,
       "0.005",
       false,
       {"The track width must be between 0.010\" and 1\""}},
      {"tracks, too wide",
       page.optConnectTracks,
       "1.5",
       false,
       {"The track width must be between 0.010\" and 1\""}},
      {"tracks, good", page.optConnectTracks, "0.050", true, {}},
      {"nets: the text is not tested", page.optConnectNets, "abc", true, {}},
      {"none: the text is not tested", page.optNoConnects, "abc", true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    Click(c.choice);
    // Set from code, so the text also changes while the edit is disabled, which the nets and
    // no-connections rows need.
    page.CustomW->Edit->setText(c.text);
    EXPECT_EQ(page.CheckCustomWidth(), c.accepted);
    // Compares the whole list, so an accepted row must have raised no message and a refused row
    // exactly one.
    EXPECT_EQ(messages, c.messages);
  }
}

} // namespace
} // namespace tsx
