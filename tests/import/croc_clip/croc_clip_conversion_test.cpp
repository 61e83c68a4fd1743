// The conversion of an analysed circuit end to end: the layout's footprints, connections and
// board, the driver's options, its closing messages, and its failures.
#include "croc_clip_conversion_fixture.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/wait_cursor.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/exceptions.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tsx {
namespace {

// Each test builds parts and wires straight into the load table, adjusts options or the kinds'
// aliases, and calls Convert, which lists the components, copies options over the working options
// and runs the conversion. The results are read from the new layout and the recorded messages.
// Changes to options or aliases must come before Convert. The conversion frees the circuit tables,
// so the fixture's part pointers must not be used after it.
class CrocClipConversion : public CrocClipConversionFixture
{
};

// Looks at the symbol's direct children and keeps the numbers of the PCB pins. Being a set, it
// ignores pin order and merges pins that share a number.
std::set<int> PcbPins(const TAfxSymbolObj& symbol)
{
  std::set<int> out;
  for (auto& c : symbol.Children)
    if (auto* pin = dynamic_cast<TPinObj*>(c.get()))
      if (pin->PinKind == pkPcb) out.insert(pin->PinNumber);
  return out;
}

TEST_F(CrocClipConversion, EveryComponentBecomesTheFootprintItsAliasNamesJoinedAsTheWiresJoinThem)
{
  const struct
  {
    const char* name;
    bool nets;
  } cases[] = {{"net connections", true}, {"tracks", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp once, so the fixture is taken down and set up again
    // to give each case a fresh layout, tables and options.
    TearDown();
    SetUp();
    // Puts known text on the system clipboard and empties the program's own, so the checks at the
    // end can tell if the conversion disturbed either.
    QGuiApplication::clipboard()->setText("the user's text");
    AfxClipboard().ClearClipboardData();
    BuildRing();
    options.ConnectionsAsNets = c.nets;
    Convert();
    ASSERT_NE(Layout(), nullptr);
    // The title is made from the import path set by Convert, /tmp/circuits/amplifier.ckt, with the
    // folder dropped and the name in capitals.
    EXPECT_EQ(Layout()->DisplayTitle, "Untitled from AMPLIFIER.CKT");
    const struct
    {
      const char* value;
      const char* id;
    } footprints[] = {{"9V", "PWR:BATTERY"}, {"1k", "RES:4"}, {"2k2", "RES:4"}};
    for (const auto& f : footprints) {
      SCOPED_TRACE(f.value);
      TAfxSymbolObj* s = SymbolValued(f.value);
      ASSERT_NE(s, nullptr) << "the value is carried into the footprint";
      EXPECT_EQ(s->SymbolId, f.id);
      TAfxLibraryItem* item = FindLibraryItemBySymbolId(f.id);
      ASSERT_NE(item, nullptr);
      // The symbol is read afresh from its library, so the footprint's pads are compared with the
      // source and not with a list kept in the test.
      std::unique_ptr<TAfxDocument> doc = ReadLibraryItemDocument(*item, "symbol", true);
      ASSERT_NE(doc, nullptr);
      auto* library = dynamic_cast<TAfxSymbolObj*>(doc->FirstPage()->Objects.front().get());
      ASSERT_NE(library, nullptr);
      EXPECT_EQ(PcbPins(*s), PcbPins(*library)) << "the library item's pads, all of them";
    }
    EXPECT_EQ(LayoutSymbols().size(), 3u);
    if (c.nets) {
      // Terminal i is pin i + 1. The wire from battery terminal 1 to the first terminal of the 1k
      // must therefore appear as 9V pin 2 joined to 1k pin 1.
      EXPECT_EQ(NetPairs(), ring);
      EXPECT_TRUE(LayoutObjects<TPCBTrackObj>().empty());
      for (TNetObj* n : LayoutObjects<TNetObj>()) {
        const TPinPair ends{PadAt(n->GetHandlePoint(0)), PadAt(n->GetHandlePoint(1))};
        // The battery may be at either end of the pair. Its alias gives 1 for both pins and the
        // resistor's gives 0, so two of the ring's three nets have priority 1 and the one between
        // the resistors has 0.
        const bool battery = ends.begin()->first == "9V" || ends.rbegin()->first == "9V";
        EXPECT_EQ(n->Priority, battery ? 1 : 0) << "the battery's pins are priority pins";
      }
    } else {
      EXPECT_EQ(TrackPairs(), ring);
      EXPECT_TRUE(LayoutObjects<TNetObj>().empty());
      for (TPCBTrackObj* t : LayoutObjects<TPCBTrackObj>()) {
        EXPECT_EQ(t->Width, options.TrackWidth);
        EXPECT_EQ(t->Layer, SolderLayer);
      }
    }
    const std::vector<TBoardObj*> boards = LayoutObjects<TBoardObj>();
    ASSERT_EQ(boards.size(), 1u);
    for (TAfxSymbolObj* s : LayoutSymbols()) {
      TRect common;
      // The overlap of two rectangles equals the first only when the first lies wholly within the
      // second.
      IntersectRect(common, s->Bounds, boards.front()->Bounds);
      EXPECT_EQ(common, s->Bounds) << s->Value << " lies inside the board";
    }
    EXPECT_EQ(Texts(), std::vector<std::string>{"Crocodile Clips circuit successfully imported"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's text");
    EXPECT_FALSE(AfxClipboard().HasClipboardObjects()) << "the program's clipboard too";
    EXPECT_EQ(ArchiveLoadTable().Count(), 1) << "the circuit tables are freed";
    EXPECT_TRUE(ImportableComponents().empty());
  }
}

TEST_F(CrocClipConversion, AutomaticNumberingGivesEverySymbolItsOwnIdentifier)
{
  BuildRing();
  Convert();
  std::set<std::string> identifiers;
  for (TAfxSymbolObj* s : LayoutSymbols())
    identifiers.insert(SymbolLabelText(IdentifierSlot, *s));
  // Two symbols with the same identifier would merge in the set and fail the comparison. Which
  // resistor becomes R1 is left open.
  EXPECT_EQ(identifiers, (std::set<std::string>{"B1", "R1", "R2"}));
}

TEST_F(CrocClipConversion, WithAutoPlaceOffNoCompactionRunsAndNoBoardIsAdded)
{
  BuildRing();
  options.AutoPlace = false;
  // The board is asked for on purpose, to show that the option has no effect while AutoPlace is
  // off.
  options.AddBoard = true;
  Convert();
  EXPECT_TRUE(LayoutObjects<TBoardObj>().empty());
  EXPECT_EQ(NetPairs(), ring);
  // The row layout: 1 inch in, half an inch apart, in the order the circuit is visited.
  const std::vector<TAfxSymbolObj*> symbols = LayoutSymbols();
  ASSERT_EQ(symbols.size(), 3u);
  // Measures from the right edge of one symbol to the left edge of the next, so it relies on
  // LayoutSymbols returning the row from left to right.
  for (size_t i = 1; i < symbols.size(); ++i)
    EXPECT_GE(symbols[i]->Bounds.left, symbols[i - 1]->Bounds.right + 91)
        << "parts of a row stand apart";
}

TEST_F(CrocClipConversion, TheClosingMessageAndStyleFollowTheInformationOption)
{
  const struct
  {
    const char* name;
    bool infoMessages;
    bool useStyle;
    int16_t style;
    // The style applied is one above the option's number: 3 gives 4 and 4 gives 5. The list stays
    // empty when UseStyle is off, and also when information messages are off.
    std::vector<int> applied;
    std::vector<std::string> shown;
  } cases[] = {
      {"style 3", true, true, 3, {4}, {"Crocodile Clips circuit successfully imported"}},
      {"style 4", true, true, 4, {5}, {"Crocodile Clips circuit successfully imported"}},
      {"no style", true, false, 4, {}, {"Crocodile Clips circuit successfully imported"}},
      {"information messages off", false, true, 4, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::vector<int> styles;
    // Must follow TearDown and SetUp, because TearDown uninstalls the shell service.
    InstallMakePcbShellService(std::make_unique<TRecordingConversionShell>(c.infoMessages, styles));
    BuildRing();
    options.UseStyle = c.useStyle;
    options.Style = c.style;
    Convert();
    EXPECT_EQ(styles, c.applied);
    EXPECT_EQ(Texts(), c.shown);
    EXPECT_EQ(NetPairs(), ring) << "the layout is made either way";
  }
}

TEST_F(CrocClipConversion, ACircuitWithoutUsableComponentsEndsInAFailureMessage)
{
  // No library holds the ID, and the battery's alias names none.
  resistor.alias.SetSlotSymbolID(0, "RES:NONE");
  battery.alias.SetSlotSymbolID(0, "");
  BuildRing();
  // The fixture switches routing off. It is on here so that the lack of connections is reported as
  // well, ahead of the closing failure message.
  options.AutoRoute = true;
  Convert();
  // The whole sequence is compared. The message for a bad symbol ID comes once per component, so
  // the two resistors give it twice.
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Invalid symbol ID ('RES:NONE') for component 'Resistor': The component "
                         "has been removed.",
                         "Invalid symbol ID ('RES:NONE') for component 'Resistor': The component "
                         "has been removed.",
                         "No symbol ID specified for component 'Battery': The component has been "
                         "removed.",
                         "Unable to automatically route Crocodile Clips circuit as no connections "
                         "were found",
                         "Import failed. No components were successfully imported.",
                     }));
  ASSERT_NE(Layout(), nullptr) << "the document stays open";
  EXPECT_TRUE(LayoutSymbols().empty());
  EXPECT_EQ(ConversionStepState(crAutoRoute), -1) << "the panel is released";
}

TEST_F(CrocClipConversion, AComponentNameWithAnAmpersandIsShownWithItDoubled)
{
  resistor.alias.SetAliasName("R&D Resistor");
  resistor.alias.SetSlotSymbolID(0, "RES:NONE");
  AddPart(resistor, {0, 0}, "1k");
  Convert();
  // Guards the call to front, which is undefined on an empty list.
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front().text, "Invalid symbol ID ('RES:NONE') for component 'R&&D "
                                   "Resistor': The component has been removed.");
}

TEST_F(CrocClipConversion, AnErrorMidwayEndsWithTheAbortMessageAndTheHourGlassGone)
{
  resistor.alias.SetSlotSymbolID(0, "RES:NONE");
  BuildRing();
  bool thrown = false;
  // Throws from the first box, the one about the bad symbol ID, to break the conversion partway.
  // The message is stored before the throw, so it still counts. The flag lets the second box
  // through; otherwise the abort message would throw too.
  const TMessageBoxHandler recorder =
      SetMessageBoxHandler([&](const std::string& text, TMessageKind kind, TMessageButtons buttons,
                               int32_t, int, int) -> int16_t {
        messages.push_back({text, kind, buttons});
        if (!thrown) {
          thrown = true;
          throw ETsxError("the box failed");
        }
        return int16_t(mrCancel);
      });
  Convert();
  // The handler refers to locals of this test, so the fixture's own is put back as soon as the
  // conversion returns.
  SetMessageBoxHandler(recorder);
  EXPECT_EQ(WaitCursorCount, 0);
  // The first box and the abort message. The second resistor has the same bad ID but is not
  // reported, so the conversion stopped at the error.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.back().text,
            "An error occurred during the import of the Crocodile Clips circuit. Import aborted.");
  EXPECT_EQ(messages.back().kind, mkError);
  EXPECT_FALSE(ConversionProgressShown());
  EXPECT_EQ(ArchiveLoadTable().Count(), 1) << "the tables are freed on the way out";
  EXPECT_NE(Layout(), nullptr) << "the document made so far stays open";
}

} // namespace
} // namespace tsx
