// The print dialog and its options dialog driven as a user would: choosing styles, the layer
// rows, Pads and Pads Only, Black and Invert, the scale slider's Centre rule, OK with and
// without a printer, and the options kept in CONFIG.INI.
#include "bom/print/remembered_print_options.h"
#include "bom/print/ui/print_dialog.h"
#include "bom/print/ui/print_layer_list.h"
#include "bom/print/ui/print_options_dialog.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/test_objects.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "framework/print/print_settings.h"
#include "framework/print/printer_page.h"
#include "framework/print/ui/qt_print_platform.h"
#include "platform/ini_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tsx {
namespace {

// Clicks a check box on its box, where a user clicks.
void ClickCheckBox(QCheckBox* box)
{
  // Without a point, QTest clicks the centre of the widget, which can lie to the right of the box
  // and its text, where a QCheckBox does not react.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// The row's centre gives y, while x is the caller's, because the place matters in the layer list:
// 8 hits the check square and 100 the name. The click goes to the viewport, whose coordinates
// visualItemRect uses.
void ClickRow(QListWidget* list, int row, int x)
{
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, r.center().y()));
}

// Runs the print dialog on a temporary program folder and a fixed printer page. The settings,
// print unit, remembered options and platform are process-wide, so the constructor sets them up
// and the destructor puts them back for the next test.
struct PrintDialogTest : ::testing::Test
{
  QTemporaryDir dir;
  TMessageRecorder messages;
  TPrintSettings savedSettings = PrintSettings();
  // Installing nullptr hands back the platform that was in place; the fixture owns it until the
  // destructor installs it again.
  std::unique_ptr<TPrintPlatform> previousPlatform = InstallPrintPlatform(nullptr);
  // The dialog reads this and the next two members through callbacks, so a test sets them before
  // it calls Show.
  TPrintViewFacts view;
  int displayStyle = -1;
  bool setupVisible = true;
  std::unique_ptr<TDlgPrint> dialog;

  PrintDialogTest()
  {
    // CONFIG.INI is looked for in the program folder, so this keeps the tests away from a real
    // one.
    SetProgramFolder(dir.path().toStdString());
    // Also forgets that the options were read, so the first dialog of this test reads its own
    // CONFIG.INI.
    InitPrintOptions();
    InitPrintUnit();
    SetPrinterPageSource([] { return std::optional<TPrinterPage>(TPrinterPage{}); });
    // The view shows the solder side and the circuit diagram.
    view.LayerVisible[4] = view.LayerVisible[15] = true;
  }
  ~PrintDialogTest() override
  {
    if (dialog) dialog->hide(); // as the dialog closes, so that the open-dialog count comes back
    // The dialog's callbacks hold the fixture's address, and it was shown with the page source and
    // platform set up here, so it goes before they are changed.
    dialog.reset();
    SetPrinterPageSource(nullptr);
    InstallPrintPlatform(std::move(previousPlatform));
    PrintSettings() = savedSettings;
    InitPrintUnit();
    InitPrintOptions();
    SetProgramFolder("");
  }

  // Call it before the first Show: the options are read from the file once, and text written later
  // would not reach the dialog.
  void WriteConfig(const char* text)
  {
    QFile f(QDir(dir.path()).filePath("CONFIG.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }

  // Makes a new dialog for each call, so a second Show in a test acts as the next print and sees
  // only what was remembered. References taken from an earlier dialog end here.
  TDlgPrint& Show()
  {
    TPrintDialogSources sources;
    sources.ActiveView = [this] { return view; };
    sources.DisplayStyle = [this] { return displayStyle; };
    sources.PrintSetupVisible = [this] { return setupVisible; };
    // Hidden first so that the count of open dialogs drops again; the assignment below destroys
    // the old dialog only after the new one is built.
    if (dialog) dialog->hide();
    dialog = std::make_unique<TDlgPrint>(std::move(sources));
    dialog->show();
    return *dialog;
  }
  // Valid only after Show, since the options dialog is made when the print dialog is first shown.
  TPCBPrintOptionsDlg& Options() { return *dialog->OptionsDialog(); }
  TPCBPrintOptionsDlg& ShowOptions()
  {
    // Shown directly and not through the Options button, whose click does not return until the
    // modal dialog closes.
    Options().show();
    return Options();
  }
};

TEST_F(PrintDialogTest, TheDialogStartsOnTheStyleOfTheViewsDisplayStyle)
{
  // Display styles and print styles are numbered differently: display style 10 starts on print
  // style 9, for instance.
  const struct
  {
    int display, style;
  } cases[] = {{-1, 0}, {0, 0}, {10, 9}, {6, 5}, {11, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    displayStyle = c.display;
    TDlgPrint& d = Show();
    EXPECT_EQ(d.Style(), c.style);
    EXPECT_EQ(d.DescriptionLabel->text().toStdString(), PrintStyleDescription(c.style));
    ASSERT_NE(d.OptionsDialog(), nullptr) << "made at the first showing";
    EXPECT_EQ(Options().LayerList->Rows(), PrintStyleOptions(c.style, view.LayerVisible)->Layers);
    // A widget has focus only in the active window, and whether a test's window becomes active
    // depends on the platform, so focus is required only then.
    EXPECT_TRUE(d.StyleList->hasFocus() || !d.isActiveWindow());
  }
}

TEST_F(PrintDialogTest, ClickingAStyleShowsItsDescriptionAndPutsItsOptionsIntoTheOptionsDialog)
{
  TDlgPrint& d = Show();
  ClickRow(d.StyleList, 9, 40);
  EXPECT_EQ(d.Style(), 9);
  EXPECT_EQ(d.DescriptionLabel->text(),
            "Prints the component side artwork on double-sided boards.");
  TPCBPrintOptionsDlg& o = Options();
  // Rows 3, 4 and 8 are component side, through and circuit diagram.
  EXPECT_EQ(o.LayerList->Rows(), (TPrintLayerRows{0, 0, 0, 1, 1, 0, 0, 0, 1}));
  EXPECT_TRUE(o.optBlack->isChecked());
  EXPECT_TRUE(o.optInvert->isEnabled()) << "solid black enables Invert";
  EXPECT_TRUE(o.optHoles->isChecked());
  EXPECT_TRUE(o.optPads->isChecked());
  EXPECT_FALSE(o.optPadsOnly->isChecked());
  EXPECT_TRUE(d.OptionsBtn->isEnabled());

  ClickRow(d.StyleList, BillOfMaterialsStyle, 40);
  EXPECT_EQ(d.DescriptionLabel->text(), "Prints the Bill of Materials spreadsheet.");
  EXPECT_FALSE(d.OptionsBtn->isEnabled()) << "the bill of materials has no print options";
  EXPECT_EQ(o.LayerList->Rows(), (TPrintLayerRows{0, 0, 0, 1, 1, 0, 0, 0, 1}))
      << "its options stay as they were";

  ClickRow(d.StyleList, CurrentViewStyle, 40);
  EXPECT_TRUE(d.OptionsBtn->isEnabled());
  // The fixture's view shows layers 4 and 15, which are rows 2 and 8.
  EXPECT_EQ(o.LayerList->Rows(), (TPrintLayerRows{0, 0, 1, 0, 0, 0, 0, 0, 1}))
      << "the view's own layers";
  EXPECT_FALSE(o.optBlack->isChecked());
  EXPECT_FALSE(o.optInvert->isEnabled());
}

TEST_F(PrintDialogTest, TheCurrentViewOfABillOfMaterialsWindowHasNoOptions)
{
  view.BillOfMaterialsMode = true;
  TDlgPrint& d = Show();
  // Display style -1 starts on the current view, which in this mode means the bill of materials,
  // so the Options button is off without a click.
  EXPECT_EQ(d.Style(), CurrentViewStyle);
  EXPECT_FALSE(d.OptionsBtn->isEnabled());
  ClickRow(d.StyleList, 3, 40);
  EXPECT_TRUE(d.OptionsBtn->isEnabled());
}

TEST_F(PrintDialogTest, TheHeadingGlyphsLieOnTheirBackgroundsWhileTheDialogShows)
{
  TDlgPrint& d = Show();
  const struct
  {
    const char* name;
    bool selected;
    QPalette::ColorRole background;
  } cases[] = {{"selected", true, QPalette::Highlight}, {"not selected", false, QPalette::Base}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage& glyph = d.StyleGlyph(c.selected);
    // Stops the test before the pixel reads below, which a null or smaller image could not answer.
    ASSERT_EQ(glyph.size(), QSize(PrintStyleGlyphSize, PrintStyleGlyphSize));
    EXPECT_EQ(QColor(glyph.pixel(0, 0)), d.palette().color(c.background))
        << "the folder's purple lets the background through";
    EXPECT_NE(QColor(glyph.pixel(7, 8)), d.palette().color(c.background)) << "the folder itself";
  }
  // The glyphs belong to a showing and not to the dialog, so an image taken from StyleGlyph is of
  // use only until the dialog hides.
  d.hide();
  EXPECT_TRUE(d.StyleGlyph(true).isNull()) << "freed when the dialog hides";
  EXPECT_TRUE(d.StyleGlyph(false).isNull());
}

TEST_F(PrintDialogTest, SetupShowsOnlyWhenTheMainWindowOffersPrintSetup)
{
  setupVisible = false;
  EXPECT_FALSE(Show().SetupBtn->isVisible());
  setupVisible = true;
  EXPECT_TRUE(Show().SetupBtn->isVisible());
}

TEST_F(PrintDialogTest, OKWithComponentSideFillsThePrintSettingsAndKeepsTheOptions)
{
  displayStyle = 10;
  // The count is process-wide, so the test compares with its value before Show and not with zero.
  const int16_t dialogsShown = ShownDialogCount;
  TDlgPrint& d = Show();
  EXPECT_EQ(ShownDialogCount, dialogsShown + 1);
  ASSERT_EQ(d.Style(), 9);
  QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(ShownDialogCount, dialogsShown);
  EXPECT_TRUE(messages.messages.empty());
  const TPrintSettings& s = PrintSettings();
  for (int layer = 0; layer < 18; ++layer) {
    // Style 9 prints rows 3, 4 and 8 as layers 8, 9 and 15; holes add 12 and the pins 17.
    const bool printed = layer == 8 || layer == 9 || layer == 12 || layer == 15 || layer == 17;
    EXPECT_EQ(s.PrintLayer[size_t(layer)], printed) << "layer " << layer;
  }
  EXPECT_TRUE(s.SingleColour) << "solid black";
  EXPECT_TRUE(s.Pads);
  EXPECT_FALSE(PrintUnit().PrintDeferredToHook);
  // A fresh TIniFile reads what OK put on disk. The folder held no CONFIG.INI before, so the two
  // values are the defaults: Invert off, softening on.
  const TIniFile ini(ConfigIniPath());
  EXPECT_EQ(ini.ReadString("General", "PrintInverted", ""), "0");
  EXPECT_EQ(ini.ReadString("General", "PrintSoftenVazarAdiro", ""), "1");
}

TEST_F(PrintDialogTest, OKWithTheBillOfMaterialsSendsThePrintToTheHook)
{
  TDlgPrint& d = Show();
  ClickRow(d.StyleList, BillOfMaterialsStyle, 40);
  // Has to be a copy: PrintSettings() gives access to the shared settings, and a reference would
  // compare them with themselves.
  const TPrintSettings before = PrintSettings();
  QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_TRUE(PrintUnit().PrintDeferredToHook);
  EXPECT_EQ(PrintSettings().PrintLayer, before.PrintLayer);
}

TEST_F(PrintDialogTest, ADoubleClickOnAStyleActsAsOK)
{
  TDlgPrint& d = Show();
  const QPoint at = d.StyleList->visualItemRect(d.StyleList->item(7)).center();
  // The first click selects style 7, as a user's would, so the double click has that style to
  // accept.
  QTest::mouseClick(d.StyleList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(d.StyleList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(d.StyleList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_TRUE(PrintSettings().PrintLayer[4]) << "the solder side printed";
  EXPECT_FALSE(PrintSettings().PrintLayer[8]);
}

TEST_F(PrintDialogTest, OKWithoutAnInstalledPrinterSaysSoAndLeavesTheDialogOpen)
{
  // Printing through Qt with no system printer: only a PDF file could take the pages.
  InstallQtPrintPlatform();
  // With a printer present OK would go through. The skip leaves only the test body, and the
  // fixture's destructor still restores the platform.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  ASSERT_FALSE(PrinterAvailable());
  const TPrintSettings before = PrintSettings();
  TDlgPrint& d = Show();
  ClickRow(d.StyleList, 9, 40);
  QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  EXPECT_EQ(messages.messages,
            (std::vector<std::string>{"Unable to print. No printer installed."}));
  EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
  // Still 0, as the dialog was neither accepted nor cancelled.
  EXPECT_EQ(d.result(), 0);
  // The printer is checked before anything is stored, so neither the settings nor CONFIG.INI may
  // show a trace of the chosen style.
  EXPECT_EQ(PrintSettings().PrintLayer, before.PrintLayer) << "nothing set";
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("CONFIG.INI"))) << "nothing written";
}

TEST_F(PrintDialogTest, PadsOnlyGoesWithPads)
{
  Show();
  TPCBPrintOptionsDlg& o = ShowOptions();
  // A click flips the box, so the steps below mean what they say only from a checked start.
  ASSERT_TRUE(o.optPads->isChecked());
  EXPECT_TRUE(o.optPadsOnly->isEnabled());
  ClickCheckBox(o.optPadsOnly);
  ASSERT_TRUE(o.optPadsOnly->isChecked());
  ClickCheckBox(o.optPads);
  EXPECT_FALSE(o.optPadsOnly->isChecked()) << "clearing Pads clears Pads Only";
  EXPECT_FALSE(o.optPadsOnly->isEnabled());
  // Checking Pads again enables Pads Only but does not bring its check back, because clearing Pads
  // really cleared it.
  ClickCheckBox(o.optPads);
  EXPECT_TRUE(o.optPadsOnly->isEnabled());
  EXPECT_FALSE(o.optPadsOnly->isChecked());
}

TEST_F(PrintDialogTest, ADisabledInvertKeepsItsRememberedValue)
{
  WriteConfig("[General]\nPrintInverted=1\n");
  // Display style 10 starts on print style 9, which is solid black, so Invert is enabled from the
  // start.
  displayStyle = 10;
  TDlgPrint& d = Show();
  TPCBPrintOptionsDlg& o = ShowOptions();
  EXPECT_TRUE(o.optInvert->isChecked()) << "as remembered in CONFIG.INI";
  EXPECT_TRUE(o.optInvert->isEnabled());
  ClickCheckBox(o.optBlack);
  EXPECT_FALSE(o.optInvert->isEnabled()) << "Invert needs solid black";
  // Closing the options dialog keeps its choices; OK on the print dialog then uses them.
  o.close();
  QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  EXPECT_EQ(PrintSettings().PageColour, RGB(255, 255, 255)) << "not inverted";
  EXPECT_FALSE(PrintSettings().SingleColour);
  EXPECT_TRUE(RememberedPrintOptions().Invert);
  EXPECT_EQ(TIniFile(ConfigIniPath()).ReadString("General", "PrintInverted", ""), "1");

  // With solid black, the user's choice is kept.
  TDlgPrint& again = Show();
  // The new dialog takes the remembered true, which the print without solid black left alone.
  EXPECT_TRUE(Options().optInvert->isChecked());
  // Invert is enabled this time, so clearing it counts as a choice and reaches both the remembered
  // options and the file.
  ClickCheckBox(ShowOptions().optInvert);
  Options().close();
  QTest::mouseClick(again.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(RememberedPrintOptions().Invert);
  EXPECT_EQ(TIniFile(ConfigIniPath()).ReadString("General", "PrintInverted", ""), "0");
}

TEST_F(PrintDialogTest, InvertedSolidBlackPrintsWhiteOnBlack)
{
  displayStyle = 10;
  TDlgPrint& d = Show();
  // There is no CONFIG.INI here, so Invert starts cleared and one click turns it on.
  ClickCheckBox(ShowOptions().optInvert);
  Options().close();
  QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  EXPECT_EQ(PrintSettings().PageColour, RGB(0, 0, 0));
  EXPECT_EQ(PrintSettings().SingleColourValue, RGB(255, 255, 255));
}

TEST_F(PrintDialogTest, TheScaleSliderForcesCentreAboveOneToOne)
{
  TDlgPrint& d = Show();
  TPCBPrintOptionsDlg& o = ShowOptions();
  EXPECT_EQ(o.ScaleLabel->text(), "1:1");
  EXPECT_TRUE(o.optCentre->isEnabled());
  ASSERT_FALSE(o.optCentre->isChecked()) << "at 1:1 the drawing prints where it lies";
  o.ScaleSlider->setFocus();
  // Each press moves the slider one position, so two go from 0 to 2, which is 3:1.
  QTest::keyClick(o.ScaleSlider, Qt::Key_Right);
  QTest::keyClick(o.ScaleSlider, Qt::Key_Right);
  EXPECT_EQ(o.ScaleLabel->text(), "3:1");
  EXPECT_TRUE(o.optCentre->isChecked());
  EXPECT_FALSE(o.optCentre->isEnabled());
  // Home returns to position 0, the only one at which Centre is the user's to set.
  QTest::keyClick(o.ScaleSlider, Qt::Key_Home);
  EXPECT_EQ(o.ScaleLabel->text(), "1:1");
  EXPECT_FALSE(o.optCentre->isChecked()) << "back at 1:1 Centre is cleared";
  EXPECT_TRUE(o.optCentre->isEnabled());
  QTest::keyClick(o.ScaleSlider, Qt::Key_Right);
  QTest::keyClick(o.ScaleSlider, Qt::Key_Right);
  o.close();
  QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  EXPECT_EQ(PrintSettings().ScaleNumerator, 3) << "position 2 prints at 3:1";
  EXPECT_EQ(PrintSettings().ScaleDenominator, 1);
  EXPECT_TRUE(PrintSettings().Centred);

  // The next print starts at the same scale.
  Show();
  // The remembered position is 2, and the Centre rule applies as the dialog opens, before the
  // slider is moved.
  EXPECT_EQ(Options().ScaleSlider->value(), 2);
  EXPECT_EQ(Options().ScaleLabel->text(), "3:1");
  EXPECT_TRUE(Options().optCentre->isChecked());
  EXPECT_FALSE(Options().optCentre->isEnabled());
}

TEST_F(PrintDialogTest, ALayerRowFlipsOnlyFromItsCheckSquare)
{
  Show();
  TPCBPrintOptionsDlg& o = ShowOptions();
  TPrintLayerList* list = o.LayerList;
  // The starting rows come from the view. They are asserted because a click on the square flips a
  // row whatever its state.
  ASSERT_FALSE(list->Printed(0));
  ASSERT_TRUE(list->Printed(2));
  ClickRow(list, 0, 8);
  EXPECT_TRUE(list->Printed(0)) << "a click on the square flips the row";
  ClickRow(list, 2, 100);
  EXPECT_TRUE(list->Printed(2)) << "a click on the name only selects";
  EXPECT_EQ(list->currentRow(), 2);
  // Row 2 is current only because of the click on its name just before, so Space clears that row.
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_FALSE(list->Printed(2)) << "Space flips the current row";
  EXPECT_GE(list->visualItemRect(list->item(0)).height(), MinPrintLayerRowHeight);
  o.close();
  QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  // Row 0 is layer 1 and row 2 is layer 4, so both flips have to reach the settings.
  EXPECT_TRUE(PrintSettings().PrintLayer[1]) << "the backdrop row now prints";
  EXPECT_FALSE(PrintSettings().PrintLayer[4]);
}

TEST_F(PrintDialogTest, OptionsShowsTheOptionsDialogModallyAndItsShowingEndsTheWaitCursor)
{
  TDlgPrint& d = Show();
  const int16_t waiting = WaitCursorCount;
  bool shown = false, modal = false;
  // These starting values fail the checks below if the timer's function never runs.
  int16_t waitingWhileShown = -1;
  // The click on Options does not return while the modal dialog is open. The timer is set first so
  // that its function runs inside that wait, looks at the dialog and closes it; without it the
  // test would hang.
  QTimer::singleShot(0, [&] {
    shown = Options().isVisible();
    modal = QApplication::activeModalWidget() == &Options();
    waitingWhileShown = WaitCursorCount;
    Options().close();
  });
  QTest::mouseClick(d.OptionsBtn, Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(modal);
  EXPECT_EQ(waitingWhileShown, waiting) << "begun by the button, ended by the showing";
  EXPECT_EQ(WaitCursorCount, waiting);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(PrintDialogTest, TheOptionsDialogClosesWithItsCloseButton)
{
  Show();
  TPCBPrintOptionsDlg& o = ShowOptions();
  // The ampersand marks the keyboard shortcut, and Qt returns it as part of the text.
  EXPECT_EQ(o.OKBtn->text(), "&Close");
  EXPECT_TRUE(o.OKBtn->hasFocus() || !o.isActiveWindow());
  QTest::mouseClick(o.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(o.isVisible());
  EXPECT_TRUE(dialog->isVisible()) << "the print dialog stays";
}

} // namespace
} // namespace tsx
