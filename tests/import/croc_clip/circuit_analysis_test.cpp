// The analysis of a circuit before its import, on small hand-made circuits: each refusal and its
// message, the components listed by name, those without a PCB symbol switched off with one
// warning, the check that something will be imported, and the tables emptied after an import.
#include "circuit_fixture.h"
#include "import/croc_clip/circuit_analysis.h"
#include "import/croc_clip/circuit_tables.h"
#include "framework/app/wait_cursor.h"
#include "import/croc_clip/croc_clip_dialog.h"
#include "import/kinds/croc_clip_class_lookup.h"
#include "import/kinds/croc_clip_component_obj.h"

#include <gtest/gtest.h>

#include <optional>

namespace tsx {
namespace {

using Messages = std::vector<std::string>;

// Both texts are compared whole with the boxes shown, so rewording either message in the program
// must be matched here.
const char* const NoSymbols = "None of the components on the circuit currently have any "
                              "associated PCB symbols. The circuit cannot be imported.";
const char* const Disabled =
    "The imported circuit contains one or more components that currently have no associated PCB "
    "symbols. These components have been automatically disabled.";

// Each test builds a circuit as bytes, writes it to a temporary folder and has it analysed. It
// then reads two things: the messages caught by recorder, and the global tables the analysis
// fills. The listed components are pointers to objects held by the load table, so they are good
// until the tables are next reset or refilled.
class CircuitAnalysisTest : public ::testing::Test
{
protected:
  // The tables are global and would carry over into the next test. TearDown runs before the
  // members are destroyed, so the kinds and their aliases are still registered while the tables
  // are emptied.
  void TearDown() override { ResetCircuitTables(); }
  // Analyses the circuit written to a file; the messages shown are in recorder.
  bool Analyse(const std::vector<uint8_t>& bytes, const std::string& name = "circuit.ckt")
  {
    // Opening for writing truncates, so a second call under the same name replaces the earlier
    // circuit.
    return AnalyseCircuit(files.Write(bytes, name));
  }
  // The names are left in the list's own order, so a test can check the sorting as well as the
  // content.
  std::vector<std::string> ListedNames() const
  {
    std::vector<std::string> names;
    for (const TImportableComponent& c : ImportableComponents())
      names.push_back(c.DisplayName);
    return names;
  }
  // Gives the first entry of that name, or null when there is none. Callers that dereference the
  // result at once rely on the name being listed.
  const TImportableComponent* Listed(const std::string& name) const
  {
    for (const TImportableComponent& c : ImportableComponents())
      if (c.DisplayName == name) return &c;
    return nullptr;
  }

  // The kinds must be registered with their built-in aliases before a circuit is analysed, hence
  // the first member: it is built first and destroyed last.
  TBuiltInAliasesScope aliases;
  TCircuitFiles files;
  TMessageRecorder recorder{mrOk};
};

TEST_F(CircuitAnalysisTest, EachFailureOfTheReadIsRefusedWithItsOwnMessage)
{
  // Every case adds to a copy of this importable circuit or damages it, so the refusal comes from
  // that one change and not from a lack of usable components.
  const TCircuitBytes mosfet = TCircuitBytes().Component("CMOSFETn", 3);
  const struct
  {
    const char* what;
    std::vector<uint8_t> bytes;
    // Tells apart what the message alone cannot: the bitmap, the cut circuit and the bad tag share
    // one text and one kind, while the other cases differ in both.
    TArchiveFailureKind kind;
    const char* message;
  } cases[] = {
      {"a mass", TCircuitBytes(mosfet).Part("CMassComp").Bytes(),
       TArchiveFailureKind::ElectroMechanical,
       "Unable to import this Crocodile Clips circuit as it contains one or more "
       "electro-mechanical components"},
      {"a destroyed component", TCircuitBytes(mosfet).Part("CExplode").Bytes(),
       TArchiveFailureKind::DestroyedComponent,
       "Unable to import this Crocodile Clips circuit as it contains one or more destroyed "
       "components"},
      {"a bitmap", TCircuitBytes(mosfet).Part("CStaticBitmap").Bytes(),
       TArchiveFailureKind::Malformed,
       "Unable to import this Crocodile Clips circuit. To import, the circuit must only contain "
       "electrical components."},
      {"a circuit cut short",
       [&] {
         // The three bytes lost belong to the wire list at the very end. The component list before
         // it is whole, so a reader that stopped after the components would miss the damage.
         auto b = mosfet.Bytes();
         b.resize(b.size() - 3);
         return b;
       }(),
       TArchiveFailureKind::Malformed,
       "Unable to import this Crocodile Clips circuit. To import, the circuit must only contain "
       "electrical components."},
      {"tag 0x7FFF", TCircuitBytes(mosfet).Part("CMOSFETn", TArchiveBytes().Word(0x7FFF)).Bytes(),
       TArchiveFailureKind::Malformed,
       "Unable to import this Crocodile Clips circuit. To import, the circuit must only contain "
       "electrical components."},
      {"an unknown class", TCircuitBytes(mosfet).Part("CFoo").Bytes(),
       TArchiveFailureKind::UnknownClass,
       "Unable to import this Crocodile Clips circuit (unknown object 'Foo' found)"},
      {"a later circuit class", mosfet.Bytes(3), TArchiveFailureKind::LaterVersion,
       "Unable to import this Crocodile Clips circuit. It has been created by a later version of "
       "Crocodile Clips than that supported by this version of Tessarix."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder keeps adding to its list, so without this the second case would see two
    // messages.
    recorder.messages.clear();
    EXPECT_FALSE(Analyse(c.bytes));
    EXPECT_EQ(recorder.messages, Messages{c.message});
    EXPECT_EQ(LastArchiveFailure().ArchiveFailureKind, c.kind);
    EXPECT_TRUE(ImportableComponents().empty());
  }
  // The same circuit without the refused object is taken.
  recorder.messages.clear();
  // This also shows that a refusal leaves nothing behind: the read after a row of failures
  // succeeds and sets the failure kind back to None.
  EXPECT_TRUE(Analyse(mosfet.Bytes()));
  EXPECT_EQ(recorder.messages, Messages{});
  EXPECT_EQ(LastArchiveFailure().ArchiveFailureKind, TArchiveFailureKind::None);
  EXPECT_EQ(LastArchiveVersion(), ArchiveV2);
}

TEST_F(CircuitAnalysisTest, ACircuitWithoutComponentsIsRefused)
{
  const char* const none = "No components were found in the Crocodile Clips circuit";
  // A file whose first object is nil, so there is no circuit object at all. It gets the same
  // message as an empty circuit, not the one for a damaged file.
  const std::vector<uint8_t> nilFirst = TArchiveBytes().Nil().bytes;
  for (const std::vector<uint8_t>& bytes :
       {TCircuitBytes().Bytes(), TCircuitBytes().Text().Bytes(), nilFirst}) {
    recorder.messages.clear();
    EXPECT_FALSE(Analyse(bytes));
    EXPECT_EQ(recorder.messages, Messages{none});
  }
}

TEST_F(CircuitAnalysisTest, AFileThatCannotBeReadIsRefusedWithoutATable)
{
  // Calls the analysis directly, because the Analyse helper would create the file first.
  EXPECT_FALSE(AnalyseCircuit(files.dir.filePath("missing.ckt").toStdString()));
  // Asserted rather than expected, since the next line indexes the first message.
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_NE(recorder.messages[0].find("missing.ckt"), std::string::npos);
  EXPECT_EQ(ArchiveLoadTable().Count(), 1) << "the nil entry alone";

  // A folder, or a device that never ends, is no file to read.
  for (const std::string& path : {files.dir.path().toStdString(), std::string("/dev/zero")}) {
    // Reading the device to its end would not return, so a regression here shows up as a hang
    // rather than a failed check.
    SCOPED_TRACE(path);
    recorder.messages.clear();
    EXPECT_FALSE(AnalyseCircuit(path));
    EXPECT_EQ(recorder.messages, Messages{"Cannot open file " + path});
  }
  // Far larger than any circuit: refused as damaged without being read.
  QFile huge(files.dir.filePath("huge.ckt"));
  // The shift binds before the or, giving 64 x 1,048,576 + 1 = 67,108,865 bytes. Resizing sets the
  // length without the test having to write that much data.
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(64) << 20 | 1));
  huge.close();
  recorder.messages.clear();
  EXPECT_FALSE(AnalyseCircuit(huge.fileName().toStdString()));
  EXPECT_EQ(LastArchiveFailure().ArchiveFailureKind, TArchiveFailureKind::Malformed);
  EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(CircuitAnalysisTest, ACircuitWhoseComponentsHaveNoPcbSymbolsIsRefused)
{
  // Comparing the whole list also shows that the refusal replaces the warning about disabled
  // components: one box, not two.
  EXPECT_FALSE(Analyse(TCircuitBytes().Component("CMOSFETp", 3).Component("CIsolator", 4).Bytes()));
  EXPECT_EQ(recorder.messages, Messages{NoSymbols});
}

TEST_F(CircuitAnalysisTest, ComponentsWithoutPcbSymbolsAreSwitchedOffWithOneWarning)
{
  // One component of the four has a symbol, which is enough for the circuit to be taken. The
  // P-channel kind appears twice to show that the warning is given once per circuit, not per
  // component or kind.
  const TCircuitBytes circuit = TCircuitBytes()
                                    .Component("CMOSFETp", 3)
                                    .Component("CMOSFETn", 3)
                                    .Component("CIsolator", 4)
                                    .Component("CMOSFETp", 3);
  EXPECT_TRUE(Analyse(circuit.Bytes()));
  EXPECT_EQ(recorder.messages, Messages{Disabled});
  ASSERT_EQ(ImportableComponents().size(), 4u);
  for (const TImportableComponent& c : ImportableComponents()) {
    SCOPED_TRACE(c.DisplayName);
    // Components switched off stay in the list with ImportEnabled at 0; they are not removed from
    // it.
    EXPECT_EQ(c.Component->ImportEnabled, c.DisplayName == "MOSFET (N Channel)" ? 1 : 0);
  }
  EXPECT_TRUE(CheckComponentsSelected());

  // A kind the user switched off is not warned about.
  TImportComponentAliasData& p = *FindCrocClipClass(FindCrocClipClassId("CMOSFETp"))->AliasData();
  TImportComponentAliasData& o = *FindCrocClipClass(FindCrocClipClassId("CIsolator"))->AliasData();
  // The choice is stored in the kind's alias record, not in the circuit, so it holds through the
  // next analysis of the same bytes.
  p.SetImport(false);
  o.SetImport(false);
  recorder.messages.clear();
  EXPECT_TRUE(Analyse(circuit.Bytes()));
  EXPECT_EQ(recorder.messages, Messages{});
}

TEST_F(CircuitAnalysisTest, TheRailLinkNeedsNoSymbolAndStaysOn)
{
  // On its own the link does not make a circuit importable: it is spared the warning, but does not
  // count as a component with a symbol.
  EXPECT_FALSE(Analyse(TCircuitBytes().Component("CRailThru", 2).Bytes()));
  EXPECT_EQ(recorder.messages, Messages{NoSymbols});

  recorder.messages.clear();
  EXPECT_TRUE(Analyse(TCircuitBytes().Component("CRailThru", 2).Component("CMOSFETn", 3).Bytes()));
  EXPECT_EQ(recorder.messages, Messages{}) << "no warning for the link";
  for (const TImportableComponent& c : ImportableComponents())
    EXPECT_EQ(c.Component->ImportEnabled, 1) << c.DisplayName;
}

TEST_F(CircuitAnalysisTest, TheListHoldsEveryComponentByDisplayName)
{
  // The text object must be missing from the list. The resistor packs have a nil object ahead of
  // their component header, passed as the last argument.
  EXPECT_TRUE(Analyse(TCircuitBytes()
                          .Component("CMOSFETn", 3)
                          .Text()
                          .Component("C4511", 14)
                          .Component("CIsolator", 4)
                          .Component("CResistors", 16, {}, TArchiveBytes().Nil())
                          .Component("CResistors", 16, {}, TArchiveBytes().Nil())
                          .Bytes()));
  // Digits sort before letters, so the two packs come first although they are last in the circuit.
  EXPECT_EQ(ListedNames(),
            (std::vector<std::string>{"8 Resistors", "8 Resistors", "BCD to 7-Segment Decoder",
                                      "MOSFET (N Channel)", "Opto-Isolator"}));
  // Equal names keep the circuit's order; each links its object in the table.
  const auto& listed = ImportableComponents();
  EXPECT_LT(listed[0].Component, listed[1].Component);
  for (const TImportableComponent& c : listed) {
    bool inTable = false;
    // Starts at 1 because entry 0 is the nil entry. The pointers are compared, so the list must
    // refer to the table's own object and not to a copy.
    for (int i = 1; i < ArchiveLoadTable().Count(); ++i)
      inTable = inTable || ArchiveLoadTable().Get(i) == c.Component;
    EXPECT_TRUE(inTable) << c.DisplayName;
  }
  // The 14 links were written as nil, and each still takes a place in Terminals, so a terminal's
  // index is kept even when nothing is linked there.
  EXPECT_EQ(Listed("BCD to 7-Segment Decoder")->Component->Terminals.size(), 14u);
}

TEST_F(CircuitAnalysisTest, BoxesShowWithoutTheHourGlassAndTheAnalysisLeavesNoneBehind)
{
  std::vector<int> waits;
  // Takes the place of the recorder's handler to note the wait cursor count at the moment a box
  // appears. The lambda refers to a local vector, so the previous handler has to be put back
  // before the test ends.
  const TMessageBoxHandler previous = SetMessageBoxHandler(
      [&waits](const std::string&, TMessageKind, TMessageButtons, int32_t, int, int) {
        waits.push_back(WaitCursorCount);
        return int16_t(mrOk);
      });
  const TCircuitBytes warned = TCircuitBytes().Component("CMOSFETn", 3).Component("CIsolator", 4);
  // Three routes to a box: a warning on a circuit that is taken, a failed read, and a circuit
  // without components. Each must add exactly one zero to waits.
  EXPECT_TRUE(Analyse(warned.Bytes()));
  EXPECT_FALSE(Analyse(TCircuitBytes().Part("CFoo").Bytes()));
  EXPECT_FALSE(Analyse(TCircuitBytes().Bytes()));
  SetMessageBoxHandler(previous);
  EXPECT_EQ(waits, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(WaitCursorCount, 0);
}

TEST_F(CircuitAnalysisTest, ListingForgetsTheGatesAConversionGaveOut)
{
  const TCrocClipClass* mosfet = FindCrocClipClass(FindCrocClipClassId("CMOSFETn"));
  // The slot belongs to the kind and outlives any one circuit, so a count left by an earlier
  // conversion would otherwise carry into the next.
  TImportAliasSlot& slot = mosfet->AliasData()->Slots[0];
  slot.GateCounter = 3;
  ASSERT_TRUE(Analyse(TCircuitBytes().Component("CMOSFETn", 3).Bytes()));
  EXPECT_EQ(slot.GateCounter, 0);
  EXPECT_EQ(slot.GateSymbol, nullptr);
}

TEST_F(CircuitAnalysisTest, NothingSelectedIsRefusedByTheCheck)
{
  ASSERT_TRUE(Analyse(TCircuitBytes().Component("CMOSFETn", 3).Component("C4511", 14).Bytes()));
  EXPECT_TRUE(CheckComponentsSelected());
  Listed("MOSFET (N Channel)")->Component->ImportEnabled = 0;
  // One component still switched on is enough to pass.
  EXPECT_TRUE(CheckComponentsSelected());
  Listed("BCD to 7-Segment Decoder")->Component->ImportEnabled = 0;
  EXPECT_FALSE(CheckComponentsSelected());
  // The recorder is not cleared in this test, so this also proves that the analysis and both
  // passing checks showed nothing.
  EXPECT_EQ(recorder.messages, Messages{"No components selected for import"});
}

TEST_F(CircuitAnalysisTest, TheImportAsksOnlyAboutACircuitItTakesAndAlwaysEmptiesTheTables)
{
  int asked = 0;
  const TCrocClipDialogRunner previous = SetCrocClipDialogRunner([&asked] {
    ++asked;
    // Checked inside the runner because the list is already empty again once ImportCrocClipFile
    // returns.
    EXPECT_EQ(ImportableComponents().size(), 1u) << "the dialog sees the analysed circuit";
    return false;
  });
  ImportCrocClipFile(files.Write(TCircuitBytes().Component("CMOSFETp", 3).Bytes()));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(recorder.messages, Messages{NoSymbols});
  EXPECT_EQ(ArchiveLoadTable().Count(), 1);

  // A different name from the refused file, so the check of ImportFileName below cannot be met by
  // the earlier path.
  const std::string taken = files.Write(TCircuitBytes().Component("CMOSFETn", 3).Bytes(), "b.cyt");
  ImportCrocClipFile(taken);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ArchiveLoadTable().Count(), 1);
  EXPECT_TRUE(ImportableComponents().empty());
  // The file name stays set after the tables have been emptied.
  EXPECT_EQ(ImportFileName(), taken);
  // The runner refers to the local counter, so it must not stay installed after the test.
  SetCrocClipDialogRunner(previous);
}

} // namespace
} // namespace tsx
