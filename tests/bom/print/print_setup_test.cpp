// Filling the print settings: from the print dialogs' choices for an artwork style and for the
// current view, inverted and not, for the bill of materials, and without a dialog; and the
// remembered options in CONFIG.INI.
#include "bom/print/print_setup.h"
#include "bom/print/remembered_print_options.h"
#include "framework/print/print_job.h"
#include "framework/print/print_settings.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace tsx {
namespace {

// Checks how a print dialog's choices and the facts of a view fill a TPrintSettings, and how the
// remembered options travel to and from an INI file. The fixture starts a test from deliberately
// wrong settings, so a field left unwritten shows up as a failed expectation. ChoiceFor builds a
// choice from a style's own options, the test changes what it is about, and ApplyPrintDialogChoice
// writes the settings and the remembered options; SetupPrintOptions works from the view alone. The
// print unit and the remembered options are process-wide, so the tests restore or reinitialise
// them.
constexpr TColor White = RGB(255, 255, 255);
constexpr TColor Black = RGB(0, 0, 0);

// A view with a colour of its own for every layer (layer n in RGB(n, 0, 0)).
TPrintViewFacts ColouredView()
{
  TPrintViewFacts v;
  // Layer 0 gets red 10 and layer 17 red 27, so no layer's colour equals Black, White or the stale
  // grey, and two swapped layers would show.
  for (int layer = 0; layer < 18; ++layer)
    v.LayerColours[size_t(layer)] = RGB(10 + layer, 0, 0);
  v.ShowPins = false;
  // Differs from layer 17's RGB(27, 0, 0), so a test can tell the pin colour from the colour of
  // the layer that prints the pins.
  v.PinColour = RGB(1, 2, 3);
  return v;
}

// Settings that no print would leave: every flag on, every colour grey.
TPrintSettings StaleSettings()
{
  TPrintSettings s;
  s.PrintLayer.fill(true);
  s.PrintColour.fill(RGB(128, 128, 128));
  s.SingleColour = false;
  s.Mirrored = true;
  // The scale positions give numerators 1 to 4 only, so a 7 found after a call proves that the
  // settings were not touched.
  s.ScaleNumerator = 7;
  return s;
}

// Returning the whole set lets a test fail on an extra printed layer as well as on a lacking one.
std::set<int> PrintedLayers(const TPrintSettings& s)
{
  std::set<int> layers;
  for (int layer = 0; layer < 18; ++layer)
    if (s.PrintLayer[size_t(layer)]) layers.insert(layer);
  return layers;
}

// The choice the dialogs hold right after a style is clicked, with the remembered defaults.
TPrintDialogChoice ChoiceFor(int style, const TPrintViewFacts& view)
{
  TPrintDialogChoice c;
  c.Style = style;
  // Pass only a style that has options: the bill of materials has none, and the lines below
  // dereference the result.
  const auto o = PrintStyleOptions(style, view.LayerVisible);
  EXPECT_TRUE(o.has_value());
  c.Layers = o->Layers;
  c.Black = o->Black;
  // Invert can be chosen only with solid black. Invert itself keeps the choice's initial value
  // here, and tests that need it set it.
  c.InvertEnabled = o->Black;
  c.Holes = o->Holes;
  c.Pads = o->Pads;
  c.PadsOnly = o->PadsOnly;
  return c;
}

struct PrintSetupTest : ::testing::Test
{
  TPrintSettings settings = StaleSettings();
  TRememberedPrintOptions remembered;
  // Member initialisers run before the constructor body, so this holds the offset from before the
  // body replaces it.
  TPoint savedOffset = PrintUnit().DefaultPrintOffset;
  // A non-zero offset makes the later check for {0, 0} meaningful: it passes only if the print
  // setup really resets it.
  PrintSetupTest() { PrintUnit().DefaultPrintOffset = {5, 6}; }
  ~PrintSetupTest() override { PrintUnit().DefaultPrintOffset = savedOffset; }
};

TEST_F(PrintSetupTest, ComponentSidePrintsCopperThroughCircuitHolesAndPadsInSolidBlack)
{
  const TPrintViewFacts view = ColouredView();
  // Style 9 switches on the rows component side, through and circuit diagram, which are layers 8,
  // 9 and 15. The Holes option adds 12, and 17 is on for the pins although ShowPins is false.
  ApplyPrintDialogChoice(ChoiceFor(9, view), view, settings, remembered);
  EXPECT_EQ(PrintedLayers(settings), (std::set<int>{8, 9, 12, 15, 17}))
      << "component side, through, holes, circuit diagram and the pins";
  EXPECT_TRUE(settings.SingleColour);
  EXPECT_EQ(settings.SingleColourValue, Black);
  EXPECT_EQ(settings.PageColour, White) << "the page is not filled";
  // The layer colours still come from the view in a solid black print; the black is carried by
  // SingleColour and SingleColourValue.
  EXPECT_EQ(settings.PrintColour[8], view.LayerColours[8]);
  EXPECT_EQ(settings.PrintColour[15], view.LayerColours[15]);
  EXPECT_EQ(settings.PrintColour[12], White) << "holes print as gaps in the copper";
  // Layer 5 is not printed here, yet its colour is set to the page's: neither the stale grey nor
  // the view's RGB(15, 0, 0) may remain.
  EXPECT_EQ(settings.PrintColour[5], White);
  EXPECT_EQ(settings.PrintColour[17], view.LayerColours[17]);
  EXPECT_TRUE(settings.Pads);
  EXPECT_FALSE(settings.PadsOnly);
  EXPECT_FALSE(settings.Mirrored);
  EXPECT_EQ(settings.PrintForeground, Black);
  EXPECT_FALSE(settings.ShowPins) << "from the view";
  EXPECT_EQ(settings.PinColour, RGB(1, 2, 3));
  EXPECT_EQ(settings.ScaleNumerator, 1);
  EXPECT_EQ(settings.ScaleDenominator, 1);
  EXPECT_EQ(PrintUnit().DefaultPrintOffset, (TPoint{0, 0}));
}

TEST_F(PrintSetupTest, CurrentViewPrintsTheViewsLayersInItsColours)
{
  TPrintViewFacts view = ColouredView();
  for (int layer : {2, 4, 14, 16})
    view.LayerVisible[size_t(layer)] = true;
  const struct
  {
    const char* name;
    bool visibleHoles;
    TColor holeColour;
  } cases[] = {
      {"holes shown in a colour print in the foreground", true, Black},
      {"holes the view hides print as gaps", false, White},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view.VisibleHoleColour = c.visibleHoles;
    // Without this reset the second case would start from the first one's result and could pass on
    // values left there.
    settings = StaleSettings();
    ApplyPrintDialogChoice(ChoiceFor(CurrentViewStyle, view), view, settings, remembered);
    EXPECT_EQ(PrintedLayers(settings), (std::set<int>{2, 4, 5, 12, 14, 17}))
        << "the view's rows (16 is no row), holes, 5 with 4, and the pins";
    EXPECT_FALSE(settings.SingleColour) << "each layer in its own colour";
    EXPECT_EQ(settings.PrintColour[2], view.LayerColours[2]);
    EXPECT_EQ(settings.PrintColour[14], view.LayerColours[14]);
    EXPECT_EQ(settings.PrintColour[12], c.holeColour);
    EXPECT_EQ(settings.PrintColour[5], White) << "the second solder layer is the background";
  }
}

TEST_F(PrintSetupTest, InvertPrintsWhiteOnBlackOnlyWithSolidBlack)
{
  const TPrintViewFacts view = ColouredView();
  TPrintDialogChoice c = ChoiceFor(7, view);
  // Style 7 is solid black, so ChoiceFor has left InvertEnabled true and the choice takes effect:
  // page and ink swap, and the holes follow the page.
  c.Invert = true;
  ApplyPrintDialogChoice(c, view, settings, remembered);
  EXPECT_EQ(settings.PageColour, Black);
  EXPECT_EQ(settings.SingleColourValue, White);
  EXPECT_EQ(settings.PrintForeground, White);
  EXPECT_EQ(settings.PrintColour[12], Black) << "holes in the background";
  EXPECT_TRUE(remembered.Invert);

  // Black cleared: Invert is disabled, prints nothing inverted and its remembered value stays.
  c.Black = false;
  c.InvertEnabled = false;
  c.Invert = false;
  // The settings still hold the inverted print, so this call also shows that the page and ink
  // colours are put back.
  ApplyPrintDialogChoice(c, view, settings, remembered);
  EXPECT_EQ(settings.PageColour, White);
  EXPECT_EQ(settings.SingleColourValue, Black);
  EXPECT_TRUE(remembered.Invert) << "a disabled check box is no choice of the user's";

  // Invert is still false but enabled again, so the cleared box now counts as a choice and
  // replaces the remembered true.
  c.Black = c.InvertEnabled = true;
  ApplyPrintDialogChoice(c, view, settings, remembered);
  EXPECT_FALSE(remembered.Invert);
}

TEST_F(PrintSetupTest, TheDialogsOtherChoicesReachTheSettingsAndTheRememberedOptions)
{
  const TPrintViewFacts view = ColouredView();
  TPrintDialogChoice c = ChoiceFor(3, view);
  c.Pads = true;
  c.PadsOnly = true;
  // Stays false at 3:1, because ApplyPrintDialogChoice takes Centre as given; tying it to the
  // scale is left to the options dialog.
  c.Centre = false;
  c.Nets = true;
  c.SoftenVazarAdiro = false;
  c.ScaleIndex = 2;
  c.Holes = false;
  ApplyPrintDialogChoice(c, view, settings, remembered);
  EXPECT_TRUE(settings.PadsOnly);
  EXPECT_FALSE(settings.Centred);
  EXPECT_TRUE(settings.Nets);
  EXPECT_FALSE(settings.SoftenVazarAdiro);
  EXPECT_FALSE(settings.PrintLayer[12]) << "holes off";
  EXPECT_EQ(settings.ScaleIndex, 2);
  EXPECT_EQ(settings.ScaleNumerator, 3) << "position 2 prints at 3:1";
  EXPECT_EQ(settings.ScaleDenominator, 1);
  EXPECT_TRUE(remembered.Nets);
  EXPECT_FALSE(remembered.Centre);
  EXPECT_FALSE(remembered.SoftenVazarAdiro);
  EXPECT_EQ(remembered.ScaleIndex, 2);
}

TEST_F(PrintSetupTest, TheBillOfMaterialsLeavesTheSettingsAlone)
{
  TPrintViewFacts view = ColouredView();
  // The bill of materials prints for its own style, or for the current view of a window in that
  // mode. An artwork style wins over the mode.
  const struct
  {
    const char* name;
    int style;
    bool bomMode, bom;
  } cases[] = {
      {"the Bill of Materials style", BillOfMaterialsStyle, false, true},
      {"the current view of a bill-of-materials window", CurrentViewStyle, true, true},
      {"an artwork style of a bill-of-materials window", 3, true, false},
      {"the current view of a design window", CurrentViewStyle, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view.BillOfMaterialsMode = c.bomMode;
    // Filled by hand, since ChoiceFor needs a style with options.
    TPrintDialogChoice choice;
    choice.Style = c.style;
    EXPECT_EQ(PrintsBillOfMaterials(choice, view), c.bom);
    settings = StaleSettings();
    ApplyPrintDialogChoice(choice, view, settings, remembered);
    // Comparing with c.bom tests both directions: the 7 must survive for the bill of materials and
    // must be overwritten for artwork.
    EXPECT_EQ(settings.ScaleNumerator == 7, c.bom) << "untouched only for the bill of materials";
  }
}

TEST_F(PrintSetupTest, APrintWithoutTheDialogPrintsTheArtworkInBlackAtFullSize)
{
  const TPrintViewFacts view = ColouredView();
  // The result tells whether the bill of materials prints instead; false means that the settings
  // were filled for artwork.
  EXPECT_FALSE(SetupPrintOptions(view, settings));
  EXPECT_EQ(PrintedLayers(settings), (std::set<int>{4, 5, 8, 9, 12, 15, 17}));
  for (int layer : {4, 8, 9, 15})
    EXPECT_EQ(settings.PrintColour[size_t(layer)], Black) << layer;
  // Layer 14 is made white although it is not among the printed layers.
  for (int layer : {5, 12, 14})
    EXPECT_EQ(settings.PrintColour[size_t(layer)], White) << layer;
  EXPECT_EQ(settings.PrintColour[17], view.LayerColours[17]);
  EXPECT_TRUE(settings.SingleColour);
  EXPECT_EQ(settings.SingleColourValue, Black);
  EXPECT_EQ(settings.PageColour, White);
  EXPECT_EQ(settings.PrintForeground, Black);
  EXPECT_FALSE(settings.Mirrored);
  EXPECT_TRUE(settings.Pads);
  EXPECT_FALSE(settings.PadsOnly);
  EXPECT_TRUE(settings.Centred);
  EXPECT_FALSE(settings.Nets);
  EXPECT_FALSE(settings.ShowPins);
  EXPECT_EQ(settings.PinColour, RGB(1, 2, 3));
  EXPECT_EQ(settings.ScaleNumerator, 1);
  EXPECT_EQ(PrintUnit().DefaultPrintOffset, (TPoint{0, 0}));

  TPrintViewFacts bom = view;
  bom.BillOfMaterialsMode = true;
  settings = StaleSettings();
  EXPECT_TRUE(SetupPrintOptions(bom, settings)) << "the bill of materials prints instead";
  EXPECT_EQ(settings.ScaleNumerator, 7) << "settings untouched";
}

TEST(RememberedPrintOptions, GeneralIsReadOnceAndBothKeysAreWritten)
{
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("CONFIG.INI").toStdString();
  {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nPrintInverted=1\nPrintSoftenVazarAdiro=0\n");
  }
  // Clears the mark of an earlier read; with it set, the read below would leave the options as
  // they are.
  InitPrintOptions();
  TIniFile ini(path);
  ReadRememberedPrintOptions(ini);
  EXPECT_TRUE(RememberedPrintOptions().Invert);
  EXPECT_FALSE(RememberedPrintOptions().SoftenVazarAdiro);
  // Changes the file behind the options' back, so the next read shows whether the file is
  // consulted again.
  ASSERT_TRUE(ini.WriteBool("General", "PrintInverted", false));
  ReadRememberedPrintOptions(ini);
  EXPECT_TRUE(RememberedPrintOptions().Invert) << "read at the first showing only";

  RememberedPrintOptions().SoftenVazarAdiro = true;
  EXPECT_TRUE(WriteRememberedPrintOptions(ini));
  // The remembered true has replaced the false written to the file above.
  EXPECT_EQ(ini.ReadString("General", "PrintInverted", ""), "1");
  EXPECT_EQ(ini.ReadString("General", "PrintSoftenVazarAdiro", ""), "1");

  InitPrintOptions();
  EXPECT_FALSE(RememberedPrintOptions().GeneralRead);
  EXPECT_FALSE(RememberedPrintOptions().Invert);
  EXPECT_TRUE(RememberedPrintOptions().SoftenVazarAdiro);
  EXPECT_EQ(RememberedPrintOptions().ScaleIndex, 0);
  // This file is never created. The options were just reset, so the read is a first one again and
  // has to keep the defaults.
  TIniFile missing(QDir(dir.path()).filePath("none.ini").toStdString());
  ReadRememberedPrintOptions(missing);
  EXPECT_FALSE(RememberedPrintOptions().Invert) << "the defaults without a file";
  EXPECT_TRUE(RememberedPrintOptions().SoftenVazarAdiro);
}

} // namespace
} // namespace tsx
