/*
 * Checks how CONFIG.INI becomes the program's settings: the order in which the readers run, the
 * value each key gives, and what missing, malformed or out-of-range text turns into. The options
 * live in program-wide objects, so the tests load a file and then compare a snapshot of those
 * objects, a map from "section/key" to int, with the built-in table or a changed copy of it. The
 * loader fixture reads a file that does not exist before and after each test, which puts the
 * built-in values back. The last two tests use the shell fixture instead, for the main window's
 * start and for a settings file that cannot be rewritten.
 */
#include "shell_fixture.h"

#include "framework/document/test_objects.h"
#include "platform/file_size_limit.h"

#include "framework/app/afx_app.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/drawing_state.h"
#include "framework/view/afx_tool.h"
#include "import/options/conversion_options.h"
#include "platform/ini_file.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/status_bar.h"
#include "shell/options/editing_options.h"
#include "shell/options/general_options.h"
#include "shell/options/grid_options.h"
#include "shell/options/settings_loader.h"
#include "shell/services/library_services.h"

#include <QCoreApplication>
#include <QFile>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Every value the start-up reading sets, by section and key, as the program holds it.
using TValues = std::map<std::string, int>;

// The eleven conversion options of a section, by key.
void AddConversionOptions(TValues& values, const std::string& section, const TConversionOptions& o)
{
  // The left side is the key as CONFIG.INI spells it, which for BoardMargin and AddBoard differs
  // from the field's name. Connections goes through ConnectionsValue to become a single number.
  const std::pair<const char*, int> keys[] = {
      {"AutoPlace", o.AutoPlace},
      {"CompactLevel", o.CompactLevel},
      {"VazarAdiroMargin", o.BoardMargin},
      {"AddLabels", o.AddLabels},
      {"AutoNumber", o.AutoNumber},
      {"AddVazarAdiro", o.AddBoard},
      {"Connections", ConnectionsValue(o)},
      {"TrackWidth", o.TrackWidth},
      {"AutoRoute", o.AutoRoute},
      {"UseStyle", o.UseStyle},
      {"Style", o.Style},
  };
  // The name becomes, say, "Circuit Diagram/Style". The slash matters: the test of the laid-out
  // CONFIG.INI splits the names of the built-in table there to get section and key back.
  for (const auto& [key, value] : keys)
    values[section + "/" + key] = value;
}

// Builds a new map from the live options on each call, so a snapshot taken inside a reader keeps
// the values of that moment however the loading goes on. Flags turn into 0 or 1. A setting added
// here needs its row in the built-in table and in the changed-values test too, because whole maps
// are compared.
TValues CurrentSettings()
{
  // The handle size has no slash in its name because it is not a key of the file: it follows
  // LargeEditHandles, 3 when that is off and 6 when it is on.
  TValues values{
      {"General/InfoMsgs", GeneralOptions.InfoMsgs},
      {"General/LiveScroll", GeneralOptions.LiveScroll},
      {"General/PartsBinResize", GeneralOptions.PartsBinResize},
      {"General/StatusBar", GeneralOptions.StatusBar},
      {"General/ViewTabs", GeneralOptions.ViewTabs},
      {"General/AutoOpenPartsBin", GeneralOptions.AutoOpenPartsBin},
      {"General/StartupVorbel", GeneralOptions.StartupVorbel},
      {"General/CreateNew", GeneralOptions.CreateNew},
      {"CustomDialog/UseCustomDialog", GeneralOptions.UseCustomDialog},
      {"Toolbars/LargeButtons", LargeToolbarButtons},
      {"Editing/LargeEditHandles", EditingOptions.LargeEditHandles},
      {"Editing/SelectionBorder", DrawingState().SelectionBorder},
      {"Editing/Cursor", EditingOptions.Cursor},
      {"Editing/CursorSnap", EditingOptions.CursorSnap},
      {"Editing/WindowsCursor", EditingOptions.WindowsCursor},
      {"Editing/CoordMetric", EditingOptions.CoordMetric},
      {"DefaultSettings/GridMetric", GridDefaults.Metric},
      {"DefaultSettings/GridSnap", GridDefaults.Snap},
      {"DefaultSettings/GridView", GridDefaults.View},
      {"DefaultSettings/GridForeground", GridDefaults.Foreground},
      {"DefaultSettings/GridObjectSnap", GridDefaults.ObjectSnap},
      {"DefaultSettings/GridSubDivisions", GridDefaults.SubDivisions},
      {"framework handle size", DocState().HandleSize},
  };
  // Both sections share one list of keys, and only the section prefix keeps their entries apart in
  // the map.
  AddConversionOptions(values, "Circuit Diagram", CircuitDiagramOptions());
  AddConversionOptions(values, "Crocodile Clips", CrocodileClipsOptions());
  return values;
}

// The built-in values, as the options' own tables give them.
const TValues BuiltIn = {
    {"General/InfoMsgs", 1},
    {"General/LiveScroll", 1},
    {"General/PartsBinResize", 1},
    {"General/StatusBar", 1},
    {"General/ViewTabs", 1},
    {"General/AutoOpenPartsBin", 0},
    {"General/StartupVorbel", 1},
    {"General/CreateNew", 1},
    {"CustomDialog/UseCustomDialog", 0},
    {"Toolbars/LargeButtons", 0},
    {"Editing/LargeEditHandles", 0},
    {"Editing/SelectionBorder", 0},
    {"Editing/Cursor", 4},
    {"Editing/CursorSnap", 1},
    {"Editing/WindowsCursor", 0},
    {"Editing/CoordMetric", 0},
    {"DefaultSettings/GridMetric", 0},
    {"DefaultSettings/GridSnap", 1},
    {"DefaultSettings/GridView", 1},
    {"DefaultSettings/GridForeground", 1},
    {"DefaultSettings/GridObjectSnap", 1},
    {"DefaultSettings/GridSubDivisions", 10},
    {"framework handle size", 3},
    {"Circuit Diagram/AutoPlace", 1},
    {"Circuit Diagram/CompactLevel", 2},
    {"Circuit Diagram/VazarAdiroMargin", 1},
    {"Circuit Diagram/AddLabels", 1},
    {"Circuit Diagram/AutoNumber", 1},
    {"Circuit Diagram/AddVazarAdiro", 1},
    {"Circuit Diagram/Connections", 2},
    {"Circuit Diagram/TrackWidth", 20},
    {"Circuit Diagram/AutoRoute", 1},
    {"Circuit Diagram/UseStyle", 1},
    {"Circuit Diagram/Style", 4},
    {"Crocodile Clips/AutoPlace", 1},
    {"Crocodile Clips/CompactLevel", 2},
    {"Crocodile Clips/VazarAdiroMargin", 1},
    {"Crocodile Clips/AddLabels", 1},
    {"Crocodile Clips/AutoNumber", 1},
    {"Crocodile Clips/AddVazarAdiro", 1},
    {"Crocodile Clips/Connections", 2},
    {"Crocodile Clips/TrackWidth", 20},
    {"Crocodile Clips/AutoRoute", 1},
    {"Crocodile Clips/UseStyle", 1},
    {"Crocodile Clips/Style", 4},
};

// Takes the first map by value, so the built-in table passed in stays as it is. A misspelt name in
// the changes is added as an extra entry, which makes the comparison fail instead of passing
// unnoticed.
TValues With(TValues values, const TValues& changes)
{
  for (const auto& [key, value] : changes)
    values[key] = value;
  return values;
}

std::string Fixture(const char* name)
{
  return std::string(TSX_FIXTURES) + "/" + name;
}

// The readers' table and every option back as a start without CONFIG.INI leaves them.
class SettingsLoaderTest : public testing::Test
{
protected:
  // The order counts: the folder must exist before a path in it is formed, and the document module
  // is initialised before the first load. A failed assertion here keeps the test body from
  // running.
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    InitDocumentModule();
    // Earlier tests of the same program may have read other settings.
    Load(Path("none.ini"));
  }
  // The final load must come last. Recorders left by a test hold references to local variables of
  // a test body that has already ended, so running them here would write to dead objects, and they
  // would also keep the program's own readers from resetting the options.
  void TearDown() override
  {
    RestoreSettingsReaders();
    // Drops a library recorder for the same reason, before the load can call it.
    InstallLibraryServices(nullptr);
    Load(Path("none.ini"));
  }

  // Only forms a name inside the temporary folder. Nothing is created, which is how "none.ini" and
  // "missing.ini" stand for a missing file.
  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
  // Replaces CONFIG.INI in the temporary folder and returns its path. The file object closes as
  // the function returns, so the text is on disk before the caller loads it.
  std::string Write(const std::string& text) const
  {
    const std::string path = Path("CONFIG.INI");
    QFile f(QString::fromStdString(path));
    // Truncating keeps the tail of a longer earlier text out of the file when cases are written
    // one after another. The check is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
    return path;
  }
  // Opens the file anew for each call and runs the start-up readers on it, so a text just written
  // under the same name can be loaded again.
  static void Load(const std::string& path)
  {
    TIniFile ini(path);
    LoadStartupSettings(ini);
  }

  // Belongs to the fixture object, which is made anew for each test, and goes only after TearDown,
  // whose last load still forms a path in it.
  QTemporaryDir dir;
};

// Checks the names in the table first, then puts a recorder in each of the eighteen slots and
// loads a file, so that the order of the calls is seen and not just the order of the table.
TEST_F(SettingsLoaderTest, ReadersRunInTheFixedStartupOrderWithTheLibrariesLast)
{
  const std::vector<std::string> order = {
      "General",        "Toolbars",       "Password",  "Menus",     "AutoRoute",  "BoM",
      "CircuitDiagram", "CrocodileClips", "Editing",   "Library",   "RuvirIruvi", "TrackWidth",
      "PadStyle",       "Grid",           "LineStyle", "FillStyle", "TextStyle",  "Libraries"};
  std::vector<std::string> names;
  for (const TSettingsReader& r : SettingsReaders())
    names.push_back(r.Name);
  EXPECT_EQ(names, order) << "one slot per reader, in reading order";

  std::vector<std::string> ran;
  const std::string path = Fixture("config_changed.ini");
  // Each recorder copies its name and the path, since it is called after the loop has moved on,
  // but shares the one list by reference so that the calls line up in it.
  for (const std::string& name : order)
    SetSettingsReader(name, [&ran, name, path](TIniFile& ini) {
      EXPECT_EQ(ini.FileName(), path) << name << " reads the file it is given";
      ran.push_back(name);
    });
  Load(path);
  EXPECT_EQ(ran, order);
  // The file loaded changes every setting, so finding the built-in values still in place shows
  // that no reader of the program ran beside the recorders.
  EXPECT_EQ(CurrentSettings(), BuiltIn) << "the recorders replaced the program's readers";
}

// Finds the place of a slot from what has been read by then: a snapshot taken in the slot shows
// new values for the readers before it and built-in ones for the readers after it.
TEST_F(SettingsLoaderTest, AReaderInstalledByNameRunsInItsSlotBetweenTheProgramsOwn)
{
  TValues atMenus, atLibraries;
  // Installing a reader returns the one that was in the slot. It is empty here, and is put back at
  // the end of the test.
  const TSettingsReadFunction before =
      SetSettingsReader(MenuOptionsReader, [&](TIniFile&) { atMenus = CurrentSettings(); });
  EXPECT_FALSE(before) << "nothing reads the menus yet";

  // Stands in for the library services, whose reading is the last slot. It writes to a map of the
  // test because the object itself is handed over when it is installed.
  class TLibraryRecorder : public TLibraryServices
  {
  public:
    explicit TLibraryRecorder(TValues& seen) : seen_(seen) {}
    void ReadLibraries(TIniFile&) override { seen_ = CurrentSettings(); }

  private:
    // The map must outlive each load made while this object is installed.
    TValues& seen_;
  };
  InstallLibraryServices(std::make_unique<TLibraryRecorder>(atLibraries));

  Load(Fixture("config_changed.ini"));
  // The file sets CreateNew=0, LargeButtons=1, Cursor=2 and GridSubDivisions=4. In the menus' slot
  // the first two have arrived, while the cursor is still the built-in 4 and the subdivisions the
  // built-in 10.
  EXPECT_EQ(atMenus.at("General/CreateNew"), 0) << "the general options come before the menus";
  EXPECT_EQ(atMenus.at("Toolbars/LargeButtons"), 1) << "so do the toolbars";
  EXPECT_EQ(atMenus.at("Editing/Cursor"), 4) << "the editing options come after the menus";
  EXPECT_EQ(atMenus.at("DefaultSettings/GridSubDivisions"), 10) << "so do the grid defaults";
  // The map starts empty, so this also fails if the library reading is not called at all.
  EXPECT_EQ(atLibraries, CurrentSettings()) << "the libraries are read after every option";

  EXPECT_TRUE(SetSettingsReader(MenuOptionsReader, before)) << "gives back the recorder";
}

// Every value in the changed file differs from its built-in one, so a key that is not read shows
// up. The conversion sections also differ from each other in their numbers, such as a TrackWidth
// of 75 against 1000, so mixing up the two sections shows as well.
TEST_F(SettingsLoaderTest, EveryKeyIsReadAndAMissingFileGivesEveryBuiltInValueBack)
{
  Load(Fixture("config_changed.ini"));
  // The parentheses around the map are needed: the macro would otherwise take the commas between
  // the braces as separators of its own arguments.
  EXPECT_EQ(CurrentSettings(), (TValues{
                                   {"General/InfoMsgs", 0},
                                   {"General/LiveScroll", 0},
                                   {"General/PartsBinResize", 0},
                                   {"General/StatusBar", 0},
                                   {"General/ViewTabs", 0},
                                   {"General/AutoOpenPartsBin", 1},
                                   {"General/StartupVorbel", 0},
                                   {"General/CreateNew", 0},
                                   {"CustomDialog/UseCustomDialog", 1},
                                   {"Toolbars/LargeButtons", 1},
                                   {"Editing/LargeEditHandles", 1},
                                   {"Editing/SelectionBorder", 1},
                                   {"Editing/Cursor", 2},
                                   {"Editing/CursorSnap", 0},
                                   {"Editing/WindowsCursor", 1},
                                   {"Editing/CoordMetric", 1},
                                   {"DefaultSettings/GridMetric", 1},
                                   {"DefaultSettings/GridSnap", 0},
                                   {"DefaultSettings/GridView", 0},
                                   {"DefaultSettings/GridForeground", 0},
                                   {"DefaultSettings/GridObjectSnap", 0},
                                   {"DefaultSettings/GridSubDivisions", 4},
                                   {"framework handle size", 6},
                                   {"Circuit Diagram/AutoPlace", 0},
                                   {"Circuit Diagram/CompactLevel", 4},
                                   {"Circuit Diagram/VazarAdiroMargin", 3},
                                   {"Circuit Diagram/AddLabels", 0},
                                   {"Circuit Diagram/AutoNumber", 0},
                                   {"Circuit Diagram/AddVazarAdiro", 0},
                                   {"Circuit Diagram/Connections", 1},
                                   {"Circuit Diagram/TrackWidth", 75},
                                   {"Circuit Diagram/AutoRoute", 0},
                                   {"Circuit Diagram/UseStyle", 0},
                                   {"Circuit Diagram/Style", 2},
                                   {"Crocodile Clips/AutoPlace", 0},
                                   {"Crocodile Clips/CompactLevel", 0},
                                   {"Crocodile Clips/VazarAdiroMargin", 0},
                                   {"Crocodile Clips/AddLabels", 0},
                                   {"Crocodile Clips/AutoNumber", 0},
                                   {"Crocodile Clips/AddVazarAdiro", 0},
                                   {"Crocodile Clips/Connections", 0},
                                   {"Crocodile Clips/TrackWidth", 1000},
                                   {"Crocodile Clips/AutoRoute", 0},
                                   {"Crocodile Clips/UseStyle", 0},
                                   {"Crocodile Clips/Style", 1},
                               }));
  EXPECT_EQ(WorkingGridDefaults, GridDefaults) << "the grid dialog's copy is filled too";

  // Loaded on top of the changed values, so each option has to be set back actively; one left
  // alone when its key is missing would keep the changed value.
  Load(Path("missing.ini"));
  EXPECT_EQ(CurrentSettings(), BuiltIn) << "an earlier reading leaves nothing behind";
  EXPECT_EQ(WorkingGridDefaults, TGridDefaults{});
}

TEST_F(SettingsLoaderTest, NonsenseAndMissingKeysReadAsBuiltInValuesOrTheirLimits)
{
  Load(Fixture("config_nonsense.ini"));
  // Only the listed settings may differ from the built-in table; the comparison covers all the
  // others too.
  EXPECT_EQ(CurrentSettings(), With(BuiltIn, {
                                                 {"General/CreateNew", 0},
                                                 {"General/StartupVorbel", 0},
                                                 // Any number but 0 is on, as for every flag.
                                                 {"Editing/LargeEditHandles", 1},
                                                 {"Editing/WindowsCursor", 1},
                                                 {"framework handle size", 6},
                                                 // Out of range: the stated replacements.
                                                 {"Editing/Cursor", 5},
                                                 {"Editing/CoordMetric", 0},
                                                 {"DefaultSettings/GridSubDivisions", 1},
                                             }));
}

// The large numbers would look valid if they were cut to sixteen bits first: 65539 would become
// cursor 3, 65537 would become 1 and 65546 would become a track width of 10. The expected 5, 0, 40
// and 1000 show that the limit is applied to the full number.
TEST_F(SettingsLoaderTest, NumbersAreLimitedBeforeTheyNarrowToSixteenBits)
{
  // Three outcomes are told apart. A cursor outside 0 to 5 becomes 5 and a bad CoordMetric becomes
  // 0, whichever side it is on; subdivisions and track widths move to the nearer limit, so 99
  // gives 40 and 5 gives 10; text that is no number gives the built-in value, so "abc" gives
  // cursor 4, not 5.
  const struct
  {
    const char* section;
    const char* key;
    const char* written;
    int expected;
  } cases[] = {
      {"Editing", "Cursor", "9", 5},
      {"Editing", "Cursor", "-1", 5},
      {"Editing", "Cursor", "65539", 5},
      {"Editing", "Cursor", "0", 0},
      {"Editing", "Cursor", "5", 5},
      {"Editing", "Cursor", "abc", 4},
      {"Editing", "CoordMetric", "2", 0},
      {"Editing", "CoordMetric", "7", 0},
      {"Editing", "CoordMetric", "-1", 0},
      {"Editing", "CoordMetric", "65537", 0},
      {"Editing", "CoordMetric", "1", 1},
      {"Editing", "CoordMetric", "mm", 0},
      {"DefaultSettings", "GridSubDivisions", "0", 1},
      {"DefaultSettings", "GridSubDivisions", "99", 40},
      {"DefaultSettings", "GridSubDivisions", "-3", 1},
      {"DefaultSettings", "GridSubDivisions", "65537", 40},
      {"DefaultSettings", "GridSubDivisions", "1", 1},
      {"DefaultSettings", "GridSubDivisions", "40", 40},
      {"DefaultSettings", "GridSubDivisions", "ten", 10},
      {"Circuit Diagram", "Connections", "7", 2},
      {"Circuit Diagram", "CompactLevel", "9", 4},
      {"Circuit Diagram", "TrackWidth", "5", 10},
      {"Crocodile Clips", "TrackWidth", "65546", 1000},
      {"Crocodile Clips", "Style", "-1", 0},
  };
  for (const auto& c : cases) {
    const std::string key = std::string(c.section) + "/" + c.key;
    SCOPED_TRACE(key + "=" + c.written);
    // The file holds this one key alone, for example "[Editing]", then "Cursor=9".
    Load(Write("[" + std::string(c.section) + "]\n" + c.key + "=" + c.written + "\n"));
    // Looking the name up with at() makes a mistyped row fail, where the index operator would add
    // a 0 and might match.
    EXPECT_EQ(CurrentSettings().at(key), c.expected);
  }
}

// Three kinds of tool are compared under the same settings: the select tool ignores them, the
// origin tool follows them, and a tool with an id unknown to the options keeps its own values.
TEST_F(SettingsLoaderTest, ToolsTakeTheCursorSettingsTheirKindAllows)
{
  // The tools are made once and kept through all the cases, so each load has to show in tools that
  // already exist.
  const auto select = std::make_unique<TAfxTool>(SelectToolId);
  const auto origin = std::make_unique<TAfxTool>(OriginToolId);
  const auto other = std::make_unique<TAfxTool>(int16_t(321));
  const struct
  {
    const char* name;
    // Lines for the Editing section. Cursor is expected as the origin tool's mark shape,
    // WindowsCursor as its pointer and CursorSnap as whether the mark follows the snap; a line
    // left out means the built-in value.
    std::string editing;
    bool originPointer;
    uint8_t originStyle;
    bool originSnap;
  } cases[] = {
      {"built-in", "", false, 4, true},
      {"target, pointer, no snap", "Cursor=5\nWindowsCursor=1\nCursorSnap=0\n", true, 5, false},
      {"no mark", "Cursor=0\n", false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(Write("[Editing]\n" + c.editing));
    EXPECT_TRUE(select->UseWindowsCursor) << "the select tool always shows the pointer";
    EXPECT_EQ(select->CursorMarkShape, 0);
    EXPECT_TRUE(select->MarkFollowsSnap);
    EXPECT_EQ(origin->UseWindowsCursor, c.originPointer);
    EXPECT_EQ(origin->CursorMarkShape, c.originStyle);
    EXPECT_EQ(origin->MarkFollowsSnap, c.originSnap);
    EXPECT_TRUE(other->UseWindowsCursor) << "a tool the options do not know keeps its own";
    // The shape 2 is none of the cursors used in the cases (4, 5 and 0), so a setting that reached
    // this tool by mistake would be noticed.
    EXPECT_EQ(other->CursorMarkShape, 2);
    EXPECT_TRUE(other->MarkFollowsSnap);
  }
}

TEST_F(SettingsLoaderTest, TheLaidOutConfigIniWritesOutEveryBuiltInValue)
{
  const std::string path =
      FindFileIgnoringCase(QCoreApplication::applicationDirPath().toStdString(), "CONFIG.INI");
  // Stops here when the file is absent, since each lookup below would then fail with the same
  // unhelpful "missing".
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path)))
      << path << " is missing: the build lays CONFIG.INI out beside the programs";
  const TIniFile ini(path);
  for (const auto& [name, value] : BuiltIn) {
    const auto slash = name.find('/');
    // Skips the handle size, which has no section and key to look up.
    if (slash == std::string::npos) continue;
    SCOPED_TRACE(name);
    const std::string section = name.substr(0, slash), key = name.substr(slash + 1);
    // Read as text with a default that is no number. Read as a number, a key left out of the file
    // could fall back to the built-in value and go unnoticed.
    EXPECT_EQ(ini.ReadString(section, key, "missing"), std::to_string(value));
  }
  // The changed values go in first so that the second load has to bring every one of them back;
  // after SetUp alone the comparison would hold without reading anything.
  Load(Fixture("config_changed.ini"));
  Load(path);
  EXPECT_EQ(CurrentSettings(), BuiltIn);
}

using StartupSettingsTest = ShellFixture;

// Follows settings from the file into the window itself: the bar's height, the co-ordinates' unit,
// the handle size and the absence of a new document.
TEST_F(StartupSettingsTest, TheMainWindowOpensWithTheSettingsOfItsConfigIni)
{
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\nStatusBar=0\n"
              "[Editing]\nLargeEditHandles=1\nSelectionBorder=1\nCoordMetric=1\n");
  // The framework reads CONFIG.INI at the first showing of the process's first main window
  // only; read it here as that showing does, so that the test need not run first.
  LoadConfigOptions();
  TMainForm& f = Start({});
  EXPECT_EQ(f.StatusBar->height(), 0) << "the status bar starts hidden";
  EXPECT_TRUE(f.CoordsBar->Metric()) << "co-ordinates in millimetres";
  EXPECT_EQ(DocState().HandleSize, LargeHandleSize);
  EXPECT_TRUE(DrawingState().SelectionBorder);
  EXPECT_EQ(DocumentWindows(), 0);

  // The options outlive this test, so an empty file is read to reset them. The checks above are
  // all non-fatal, which lets this run even when one of them fails.
  WriteConfig("");
  LoadConfigOptions();
  EXPECT_EQ(CurrentSettings(), BuiltIn) << "back to the built-in values for the next test";
}


TEST_F(StartupSettingsTest, SettingsThatCannotBeWrittenAreReportedOnceAndTheOldFileIsKept)
{
  // A CONFIG.INI larger than the size limit lets the system refuse its rewrite part-way.
  std::string old = "[General]\r\nCreateNew=0\r\nStartupVorbel=0\r\n[Padding]\r\n";
  // Brings the text to 7542 bytes, well beyond the limit of 2048 set below.
  for (int i = 0; i < 400; ++i)
    old += "Key" + std::to_string(i) + "=some value\r\n";
  WriteConfig(old);
  const std::string config = ProgramDir() + "/CONFIG.INI";
  const std::string answer = RunWithFileSizeLimit(2048, [&] {
    // Must exist before the first write, so that it collects the message that the failure brings
    // up.
    TMessageRecorder messages(mrOk);
    TIniFile ini(config);
    ini.WriteInteger("General", "CreateNew", 1);
    ini.WriteInteger("General", "StartupVorbel", 1);
    std::string said;
    // Keeps each message up to its first quotation mark and closes it with a bar, so the
    // comparison does not depend on the quoted part, and a second report would appear as a second
    // piece of text. A message without a quotation mark is kept whole.
    for (const std::string& m : messages.messages)
      said += m.substr(0, m.find('\'')) + "|";
    return said;
  });
  EXPECT_EQ(answer, "Unable to save the settings in |") << "one message for the two writes";
  QFile f(QString::fromStdString(config));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file is opened without text translation, so the line ends count too. Comparing inside
  // EXPECT_TRUE keeps the whole text out of a failure report.
  EXPECT_TRUE(f.readAll().toStdString() == old) << "byte for byte as it was";
}

} // namespace
} // namespace tsx
