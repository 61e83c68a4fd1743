// The conversion settings as the running program offers them: Options > Customize > Circuit
// Diagram... and Crocodile Clips... edit and write the stored options of Make PCB and of the
// import, and both conversions' dialogs are installed at start-up.
#include "framework/controls/afx_bit_btn.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_dialog.h"
#include "import/kinds/croc_clip_class_lookup.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/options/conversion_options.h"
#include "import/ui/basic_conversion_dialog.h"
#include "import/ui/conversion_settings_page.h"
#include "import/ui/options_circuit_dialog.h"
#include "import/ui/options_croc_clip_dialog.h"
#include "platform/ini_file.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace tsx {
namespace {

// Fixture for tests that change the conversions' options, which are reached through functions
// returning references to program-wide objects and so outlive a single test.
class ConversionOptionsCommandsTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    // Each conversion has a stored and a working set, and all four go back to their default values
    // here. Without this, AddLabels switched off by one test could still be off in the next, which
    // expects it on.
    CircuitDiagramOptions() = {};
    MakePcbWorkingOptions() = {};
    CrocodileClipsOptions() = {};
    CrocodileClipsWorkingOptions() = {};
    ShellFixture::TearDown();
  }

  // Runs `drive` on the modal dialog that `open` shows; false when none showed.
  template <class Dialog>
  static bool Drive(const std::function<void()>& open, const std::function<void(Dialog&)>& drive)
  {
    bool shown = false;
    // Queued before open() runs, because a modal dialog blocks inside open() until it closes. The
    // zero timer then fires in the dialog's own event loop, the only place where the test can
    // reach it. For that reason `drive` has to close the dialog, or open() does not return.
    QTimer::singleShot(0, [&] {
      // The cast gives null both when no modal window is up and when it is of another class, so
      // `shown` stays false in either case and the caller's ASSERT_TRUE reports it.
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (d) drive(*d);
    });
    open();
    return shown;
  }
};

TEST_F(ConversionOptionsCommandsTest,
       CircuitDiagramOptionsAreOnTheCustomizeMenuAndWriteTheirSection)
{
  TMainForm& f = Start({});
  QMenu* options = f.menuBar()->findChild<QMenu*>("OptionsMenu");
  ASSERT_TRUE(options);
  QMenu* customize = nullptr;
  // The submenu is found through its entry among the Options actions, so it has to hang in that
  // menu and not merely exist. An entry without a submenu leaves null, which the next assertion
  // catches.
  for (QAction* a : options->actions())
    if (a->objectName() == "OptionsCustomize") customize = a->menu();
  ASSERT_TRUE(customize) << "Options > Customize";
  EXPECT_EQ(customize->title(), "&Customize");
  QAction* item = FindMenuItem("OptionsCircuit");
  ASSERT_TRUE(item);
  EXPECT_TRUE(customize->actions().contains(item));
  EXPECT_EQ(item->text(), "C&ircuit Diagram...");
  EXPECT_TRUE(item->isEnabled());

  ASSERT_TRUE(Drive<TDlgOptionsSch>([item] { item->trigger(); },
                                    [](TDlgOptionsSch& d) {
                                      EXPECT_TRUE(d.Settings->optAddLabels->isChecked());
                                      // Clicks near the left edge, where the check box draws its
                                      // box. The expectation before it establishes that the box
                                      // starts checked, so one click switches it off.
                                      QTest::mouseClick(d.Settings->optAddLabels, Qt::LeftButton,
                                                        {}, QPoint(6, 8));
                                      d.BtnOK->click();
                                    }));
  // The choice is checked twice: in the options in memory, then in the file read afresh from disk.
  EXPECT_FALSE(CircuitDiagramOptions().AddLabels);
  const TIniFile ini(ProgramDir() + "/CONFIG.INI");
  EXPECT_EQ(ini.ReadString("Circuit Diagram", "AddLabels", "missing"), "0");
  // TrackWidth was not touched in the dialog but is in the file too: OK writes more of the section
  // than the changed value. The default "missing" tells an absent key from a stored one.
  EXPECT_EQ(ini.ReadString("Circuit Diagram", "TrackWidth", "missing"), "20");
  EXPECT_EQ(ini.ReadString("General", "CreateNew", "missing"), "0") << "the rest is kept";
}

TEST_F(ConversionOptionsCommandsTest, MakePcbAsksThroughItsDialogOnceTheProgramHasStarted)
{
  Start({});
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "Make" : "Cancel");
    // Starts as the opposite of the expected answer, so a dialog function that returned the wrong
    // value cannot pass by luck: for OK it starts false and has to become true.
    bool result = !ok;
    ASSERT_TRUE(Drive<TBasicCCDlg>([&] { result = RunMakePcbDialog(); },
                                   [ok](TBasicCCDlg& d) {
                                     EXPECT_EQ(d.windowTitle(), "Make PCB");
                                     (ok ? d.OKBtn : d.CancelBtn)->click();
                                   }));
    EXPECT_EQ(result, ok);
  }
}

TEST_F(ConversionOptionsCommandsTest,
       CrocodileClipsOptionsAreBesideCircuitDiagramAndWriteTheirSection)
{
  Start({});
  QAction* circuit = FindMenuItem("OptionsCircuit");
  QAction* item = FindMenuItem("OptionsCrocClip");
  ASSERT_TRUE(circuit && item);
  EXPECT_EQ(item->text(), "Cr&ocodile Clips...");
  ASSERT_TRUE(circuit->parentWidget());
  // The action's parent widget is taken as the menu that holds it, and its action list is in
  // display order, so neighbouring indexes mean neighbouring entries.
  const QList<QAction*> items = circuit->parentWidget()->actions();
  EXPECT_EQ(items.indexOf(item), items.indexOf(circuit) + 1) << "right after Circuit Diagram";
  EXPECT_TRUE(item->isEnabled());

  ASSERT_TRUE(Drive<TDlgOptionsCC>(
      [item] { item->trigger(); },
      [](TDlgOptionsCC& d) {
        EXPECT_EQ(d.windowTitle(), "Options - Crocodile Clips");
        QTest::mouseClick(d.optSettings, Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(d.Settings->optAddLabels, Qt::LeftButton, {}, QPoint(6, 8));
        d.BtnOK->click();
      }));
  // Only the import's own set may change. The two conversions have an AddLabels each, and a mix-up
  // of the two would show in this pair of checks.
  EXPECT_FALSE(CrocodileClipsOptions().AddLabels);
  EXPECT_TRUE(CircuitDiagramOptions().AddLabels) << "the other conversion's options stay";
  const TIniFile ini(ProgramDir() + "/CONFIG.INI");
  EXPECT_EQ(ini.ReadString("Crocodile Clips", "AddLabels", "missing"), "0");
  EXPECT_EQ(ini.ReadString("Crocodile Clips", "Style", "missing"), "4");
  EXPECT_EQ(ini.ReadString("General", "CreateNew", "missing"), "0") << "the rest is kept";
}

TEST_F(ConversionOptionsCommandsTest, TheImportAsksThroughItsDialogOnceTheProgramHasStarted)
{
  Start({});
  // One resistor of an analysed circuit, so that Import has a component to import.
  TCrocClipBaseObj* resistor =
      ArchiveLoadTable().Append(FindCrocClipClass(FindCrocClipClassId("CResistor"))->Create());
  // The load table hands back the base class, while the list of importable components needs the
  // component class. A null here stops the test before a bad pointer gets into that list.
  auto* component = dynamic_cast<TCrocClipBaseComponentObj*>(resistor);
  ASSERT_NE(component, nullptr);
  ImportableComponents().push_back({"Resistor", component});
  // A local object whose destructor empties the circuit tables on leaving the test, also when a
  // failed ASSERT returns early from the loop below. The resistor would otherwise remain in tables
  // shared with later tests.
  struct TTablesReset
  {
    ~TTablesReset() { ResetCircuitTables(); }
  } reset;
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "Import" : "Cancel");
    // As for Make PCB, the opposite value goes in first, so the result has to come from the
    // dialog. The circuit is set up once and serves both rounds, with Import answered before
    // Cancel.
    bool result = !ok;
    ASSERT_TRUE(Drive<TBasicCCDlg>([&] { result = RunCrocClipDialog(); },
                                   [ok](TBasicCCDlg& d) {
                                     EXPECT_EQ(d.windowTitle(), "Crocodile Clips Import");
                                     EXPECT_EQ(d.OKBtn->text(), "&Import");
                                     (ok ? d.OKBtn : d.CancelBtn)->click();
                                   }));
    EXPECT_EQ(result, ok);
  }
}

} // namespace
} // namespace tsx
