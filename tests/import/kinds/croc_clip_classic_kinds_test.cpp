// What the classic component kinds, and the later kinds placed as them, answer without an
// object: which ids have one, their class names, terminals and their names, the pin of each
// terminal, the default orientation and whose alias they use; and the gates of a logic package.
#include "classic_kind_fixture.h"
#include "import/aliases/croc_clip_kind_name.h"

#include <set>

namespace tsx {
namespace {

using Names = std::vector<std::string>;
using Pins = std::vector<int>;

// What one kind must answer. The tests below run over these rows, and the first one also takes
// from them the set of ids that have a classic class, so a kind without a row is expected to have
// none.
struct TKindCase
{
  const char* Name;
  int Terminals;
  Names TerminalNames; // empty: the kind names no pin
  Pins TerminalPins;   // empty: terminal i is pin i + 1
  // CSPDTX is the one row that gives more than the first value.
  TCrocClipOrientation Default;
  const char* AliasOf; // the kind whose alias it shares; nil for its own
};

// The name lists shared by several rows are in pin order, not in terminal order. CBattery9V uses
// this one with the pins {2, 1}, so its first terminal is pin 2, the negative one.
const Names Polar = {"Positive", "Negative"};
const Names Diode = {"Anode", "Cathode"};
const Names Gate2 = {"Input", "Input", "Output"};
const Names Opamp = {"Inverting Input", "Non-Inverting Input", "Output"};
const Names Counter = {"Enable", "Clock", "Reset", "D", "C", "B", "A"};
// The NPN kinds use this list with the pins {3, 2, 1} and the PNP kinds with none, so terminal 0
// is the collector on the former and the emitter on the latter.
const Names Transistor = {"Emitter", "Base", "Collector"};

// A row is read through its pin list: terminal 1 of C555 has 4 in second place, and the fourth
// name is Reset. When a classic kind is added or its terminals are reordered, its row has to
// change with it.
const TKindCase KindCases[] = {
    {"C555",
     8,
     {"Gnd", "Trigger", "Output", "Reset", "Control", "Threshold", "Discharge", "Vcc"},
     {8, 4, 7, 6, 2, 1, 5, 3},
     {0},
     nullptr},
    {"C741", 3, Opamp, {}, {1}, nullptr},
    {"C741Y", 3, Opamp, {}, {1}, "C741"},
    {"CAmmeter", 2, Polar, {}, {0}, nullptr},
    {"CAmmeterH", 2, Polar, {}, {3}, "CAmmeter"},
    {"CAND", 3, Gate2, {}, {1}, nullptr},
    {"CBattery", 2, Polar, {}, {0}, nullptr},
    {"CBatteryD", 2, Polar, {}, {2}, "CBattery"},
    {"CBatteryL", 2, Polar, {}, {3}, "CBattery"},
    {"CBatteryR", 2, Polar, {}, {1}, "CBattery"},
    {"CBulb", 2, {}, {}, {1}, nullptr},
    {"CBulbH", 2, {}, {}, {0}, "CBulb"},
    {"CBuzzer", 2, {}, {}, {1}, nullptr},
    {"CCapacitor", 2, {}, {}, {1}, nullptr},
    {"CCapacitorH", 2, {}, {}, {0}, "CCapacitor"},
    {"CClock", 1, {}, {}, {0}, nullptr},
    {"CCounter10", 7, Counter, {}, {1}, nullptr},
    {"CCounter10B",
     13,
     {"Enable", "Clock", "Reset", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
     {},
     {1},
     nullptr},
    {"CCounter16", 7, Counter, {}, {1}, nullptr},
    {"CDecoder",
     14,
     {"A", "B", "C", "D", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
     {},
     {1},
     nullptr},
    {"CDiodeD", 2, Diode, {}, {1}, nullptr},
    {"CDiodeL", 2, Diode, {}, {2}, "CDiodeD"},
    {"CDiodeR", 2, Diode, {}, {0}, "CDiodeD"},
    {"CDiodeU", 2, Diode, {}, {3}, "CDiodeD"},
    {"CDPDT",
     6,
     {"Switch 1 Input", "Switch 1 Input", "Switch 2 Output", "Switch 2 Output", "Switch 1 Output",
      "Switch 1 Output"},
     {},
     {0},
     nullptr},
    {"CDPST", 4, {"Switch 1", "Switch 2", "Switch 2", "Switch 1"}, {}, {0}, nullptr},
    {"CDtype", 4, {"D", "Clock", "~Q", "Q"}, {}, {1}, nullptr},
    {"CEarth", 1, {}, {}, {0}, nullptr},
    {"CECapacitorD", 2, Polar, {}, {3}, nullptr},
    {"CECapacitorL", 2, Polar, {}, {0}, "CECapacitorD"},
    {"CECapacitorR", 2, Polar, {}, {2}, "CECapacitorD"},
    {"CECapacitorU", 2, Polar, {}, {1}, "CECapacitorD"},
    {"CFuse", 2, {}, {}, {0}, nullptr},
    {"CInductor", 2, {}, {}, {1}, nullptr},
    {"CInductorH", 2, {}, {}, {0}, "CInductor"},
    {"CInverter", 2, {"Input", "Output"}, {}, {1}, nullptr},
    {"CJK", 7, {"Set", "J", "Clock", "K", "Reset", "~Q", "Q"}, {}, {1}, nullptr},
    {"CLDR", 2, {}, {}, {1}, nullptr},
    {"CLDR_Lamp", 2, {}, {}, {1}, "CLDR"},
    {"CLED", 2, Diode, {}, {1}, nullptr},
    {"CLED_G", 2, Diode, {}, {1}, nullptr},
    {"CLED_Y", 2, Diode, {}, {1}, nullptr},
    {"CLEDH", 2, Diode, {}, {0}, "CLED"},
    {"CLEDH_G", 2, Diode, {}, {0}, "CLED_G"},
    {"CLEDH_Y", 2, Diode, {}, {0}, "CLED_Y"},
    {"CLogicIn", 1, {}, {}, {0}, nullptr},
    {"CLogicOut", 1, {}, {}, {0}, nullptr},
    {"CMotor", 2, {}, {}, {1}, nullptr},
    {"CMotorH", 2, {}, {}, {0}, "CMotor"},
    {"CNAND", 3, Gate2, {}, {1}, nullptr},
    {"CNAND3", 4, {"Input", "Input", "Input", "Output"}, {}, {1}, nullptr},
    {"CNAND4", 5, {"Input", "Input", "Input", "Input", "Output"}, {}, {1}, nullptr},
    {"CNOR", 3, Gate2, {}, {1}, nullptr},
    {"CNPN", 3, Transistor, {3, 2, 1}, {1}, nullptr},
    {"CNPNB", 3, Transistor, {3, 2, 1}, {1}, "CNPN"},
    {"COR", 3, Gate2, {}, {1}, nullptr},
    {"CPNP", 3, Transistor, {}, {1}, nullptr},
    {"CPNPB", 3, Transistor, {}, {1}, "CPNP"},
    {"CPot", 3, {"", "", "Wiper"}, {}, {0}, nullptr},
    {"CPushBreak", 2, {}, {}, {0}, nullptr},
    {"CPushBreakV", 2, {}, {}, {1}, "CPushBreak"},
    {"CPushMake", 2, {}, {}, {0}, nullptr},
    {"CPushMakeV", 2, {}, {}, {1}, "CPushMake"},
    {"CRailEnd", 1, {}, {}, {0}, nullptr},
    {"CRailEndL", 1, {}, {}, {0}, "CRailEnd"},
    {"CRelayDPDT",
     8,
     {"Common 1", "Common 2", "Coil", "Coil", "N/C 2", "N/O 2", "N/C 1", "N/O 1"},
     {},
     {0},
     nullptr},
    {"CRelaySPDT", 5, {"Common", "Coil", "Coil", "N/O", "N/C"}, {}, {2}, nullptr},
    {"CResistor", 2, {}, {}, {1}, nullptr},
    {"CResistorH", 2, {}, {}, {0}, "CResistor"},
    {"CRS", 4, {"Reset", "Set", "~Q", "Q"}, {}, {1}, nullptr},
    {"CSchmitt", 2, {"Input", "Output"}, {}, {1}, nullptr},
    {"CSPDT", 3, {"Input", "Output 1", "Output 2"}, {}, {0}, nullptr},
    {"CSPDTX", 3, {"Output", "Input 1", "Input 2"}, {3, 2, 1}, {0, 1, 0}, "CSPDT"},
    {"CSPST", 2, {}, {}, {0}, nullptr},
    {"CSPSTV", 2, {}, {}, {1}, "CSPST"},
    {"CTransformer",
     4,
     {"Secondary Coil", "Primary Coil", "Secondary Coil", "Primary Coil"},
     {},
     {0},
     nullptr},
    {"CThermistor", 2, {}, {}, {1}, nullptr},
    {"CThyristor", 3, {"Anode", "Gate", "Cathode"}, {}, {0}, nullptr},
    {"CVNeg", 1, {}, {}, {0}, nullptr},
    {"CVoltmeter", 2, Polar, {}, {0}, nullptr},
    {"CVoltmeterH", 2, Polar, {}, {3}, "CVoltmeter"},
    {"CVPos", 1, {}, {}, {0}, nullptr},
    {"CVPulse", 2, {}, {}, {0}, nullptr},
    {"CVResistor", 2, {}, {}, {0}, nullptr},
    {"CVSine", 2, {}, {}, {0}, nullptr},
    {"CVSlide", 1, {}, {}, {0}, nullptr},
    {"CVZero", 1, {}, {}, {0}, nullptr},
    {"CXOR", 3, Gate2, {}, {1}, nullptr},
    {"CZener", 2, Diode, {}, {3}, nullptr},
    // The later kinds that are placed as classic ones.
    {"CMotorEM", 2, {}, {}, {1}, "CMotor"},
    {"CMotorEMH", 2, {}, {}, {0}, "CMotor"},
    {"CBattery9V", 2, Polar, {2, 1}, {0}, "CBattery"},
    {"CDiode", 2, Diode, {}, {0}, "CDiodeD"},
    {"CECapacitor", 2, Polar, {}, {0}, "CECapacitorD"},
    {"CVoltRail", 1, {}, {}, {0}, "CVPos"},
    {"CCoinSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CLightSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CMoistureSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CPressureSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CPushSwitchSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CSoundSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CSwitchSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CSystemAlarm", 1, {}, {}, {0}, "CLogicOut"},
    {"CSystemCan", 1, {}, {}, {0}, "CLogicOut"},
    {"CSystemHeater", 1, {}, {}, {0}, "CLogicOut"},
    {"CSystemLamp", 1, {}, {}, {0}, "CLogicOut"},
    {"CSystemMessage", 1, {}, {}, {0}, "CLogicOut"},
    {"CSystemMotor", 2, {}, {}, {0}, "CMotor"},
    {"CReedSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CTempSensor", 1, {}, {}, {0}, "CLogicIn"},
    {"CTiltSensor", 1, {}, {}, {0}, "CLogicIn"},
};

TEST(CrocClipClassicKindsTest, EveryClassicIdAndEveryLaterKindPlacedAsOneHasAClassOfItsName)
{
  // The ids are looked up by name, so the rows may stand in any order. A name that the class table
  // lacks would bring in id 0, which the assertion below rules out.
  std::set<int> expected;
  for (const TKindCase& c : KindCases)
    expected.insert(FindCrocClipClassId(c.Name));
  ASSERT_EQ(expected.count(0), 0u) << "every case names a kind of the class table";
  // The table has to cover the whole range but for the probe. That kind is thereby outside the
  // expected set, and the loop below requires that it has no classic class.
  for (int id = 21; id <= 110; ++id)
    if (id != FindCrocClipClassId("CProbe")) {
      EXPECT_EQ(expected.count(id), 1u) << id;
    }

  // The ids run past both ends of the class table, where the look-up must answer nil and not read
  // outside it.
  for (int id = -1; id <= CrocClipClassCount + 2; ++id) {
    SCOPED_TRACE(id);
    const TCrocClipClass* kind = FindClassicKindClass(id);
    ASSERT_EQ(kind != nullptr, expected.count(id) == 1) << CrocClipClassName(id);
    if (!kind) continue;
    // The leading C of the name is replaced: CBulb becomes TCrocClipBulbObj.
    EXPECT_EQ(kind->ClassName(), "TCrocClip" + CrocClipClassName(id).substr(1) + "Obj");
    std::unique_ptr<TCrocClipBaseObj> made = kind->Create();
    // An object refers to the very descriptor that made it, not to a copy, so its kind can be told
    // by comparing addresses.
    EXPECT_EQ(made->Class, kind);
    EXPECT_NE(dynamic_cast<TCrocClipBaseComponentObj*>(made.get()), nullptr);
    EXPECT_EQ(made->IsComponent, 1);
    EXPECT_TRUE(kind->NeedsPcbSymbol());
    EXPECT_FALSE(kind->ConnectsTerminals());
  }
  // Descriptors are compared by address, here and in an alias's PartClass, so a second look-up
  // must not build a new one.
  EXPECT_EQ(FindClassicKindClass(FindCrocClipClassId("CResistor")),
            FindClassicKindClass(FindCrocClipClassId("CResistor")))
      << "one descriptor per kind for the whole run";
}

TEST(CrocClipClassicKindsTest, EachKindAnswersItsTerminalsPinsOrientationAndGateCount)
{
  for (const TKindCase& c : KindCases) {
    SCOPED_TRACE(c.Name);
    const TCrocClipClass& kind = ClassicKind(c.Name);
    EXPECT_EQ(kind.TerminalCount(), c.Terminals);
    // Pins count from 1, so 0 and the number after the last terminal are both out of range and
    // must give an empty name. A kind with no name list gives an empty name for each pin.
    for (int pin = 0; pin <= c.Terminals + 1; ++pin) {
      const bool named = pin >= 1 && pin <= int(c.TerminalNames.size());
      EXPECT_EQ(kind.GetTerminalName(pin), named ? c.TerminalNames[size_t(pin - 1)] : "") << pin;
    }
    for (int i = 0; i < c.Terminals; ++i) {
      // Terminals count from 0 and pins from 1, hence the added 1 where a row has no list of its
      // own.
      const int pin = c.TerminalPins.empty() ? i + 1 : c.TerminalPins[size_t(i)];
      EXPECT_EQ(kind.PinOfTerminal(i), pin) << "terminal " << i;
      EXPECT_EQ(kind.PinOfTerminal2(i), i + 1) << "no kind reorders the second pin list";
    }
    EXPECT_EQ(kind.DefaultOrientation(), c.Default);
    // The limit depends on the number of terminals alone, not on whether the kind is a gate: a
    // resistor answers 8, as does CRelayDPDT with exactly 8 terminals, while CCounter10B with 13
    // answers 1.
    EXPECT_EQ(kind.MaxGateCount(), c.Terminals <= 8 ? 8 : 1);
    // The prefix matches CMotorEM and its variant CMotorEMH, and no other row; the plain motors
    // have no mechanical terminal.
    const bool electroMechanical = std::string(c.Name).starts_with("CMotorEM");
    EXPECT_EQ(kind.MechanicalTerminalCount(), electroMechanical ? 1 : 0);
  }
}

TEST(CrocClipClassicKindsTest, AKindUsesItsOwnAliasOrTheOneOfTheKindItIsPlacedAs)
{
  // Collects the addresses of the aliases that belong to their own kind, so that two owners
  // sharing one by mistake are found.
  std::set<const TImportComponentAliasData*> own;
  for (const TKindCase& c : KindCases) {
    SCOPED_TRACE(c.Name);
    const TCrocClipClass& kind = ClassicKind(c.Name);
    ASSERT_NE(kind.AliasData(), nullptr);
    // For a variant this is the kind it is placed as: CBulbH leads to CBulb, and a row without
    // AliasOf leads to itself.
    const int ownerId = FindCrocClipClassId(c.AliasOf ? c.AliasOf : c.Name);
    const TCrocClipClass& owner = *FindClassicKindClass(ownerId);
    // The address is compared and not the contents, because a setting changed through one kind has
    // to show in the others that share the alias.
    EXPECT_EQ(kind.AliasData(), owner.AliasData());
    if (!c.AliasOf) {
      EXPECT_TRUE(own.insert(kind.AliasData()).second) << "an own alias is no other kind's";
      // A shared alias names its owner as its class, so the check is made on the owners' rows and
      // not on those of the variants.
      EXPECT_EQ(kind.AliasData()->PartClass, &kind);
    }

    // The built-in data is filed under the owner's id, so a variant has to be looked up by its
    // owner as well.
    const TBuiltInAlias* builtIn = FindBuiltInAlias(ownerId);
    ASSERT_NE(builtIn, nullptr) << "the owner has a built-in alias";
    TImportComponentAliasData built;
    // The alias is built into a local object. This test runs without the fixture that restores the
    // aliases, so building into the shared one would change it for later tests.
    kind.BuildDefaultAlias(built);
    EXPECT_EQ(built.Name, CrocClipKindName(ownerId));
    // Choices beyond the limit are dropped, so the number of slots is the smaller of the two
    // counts.
    EXPECT_EQ(built.SlotCount, int(builtIn->Choices.size()) > AliasSlotLimit
                                   ? AliasSlotLimit
                                   : int(builtIn->Choices.size()));
    EXPECT_EQ(built.DefaultSlot, builtIn->DefaultSlot);
  }
}

// The fixture is needed here: new objects take their slot and import flag from the alias, which it
// fills before the test and restores afterwards.
TEST_F(ClassicKindTest, GatesOfALogicKindShareOnePackageAndMapToItsPins)
{
  // The AND gate's first choice is a 4081B: four gates, gate 2 on pins 5, 6 and 4.
  const TCrocClipClass& kind = ClassicKind("CAND");
  // The objects are kept after the loop because the second gate is looked at again below.
  std::vector<std::unique_ptr<TCrocClipBaseObj>> gates;
  std::vector<int> numbers;
  for (int i = 0; i < 5; ++i) {
    gates.push_back(kind.Create());
    // A cast to a reference throws when the object is of another type, so the test fails here and
    // does not go on with a null pointer.
    auto& part = dynamic_cast<TCrocClipBaseComponentObj&>(*gates.back());
    EXPECT_EQ(part.AliasSlot, 0);
    EXPECT_EQ(part.ImportEnabled, 1);
    // The gates share a count that outlasts each object, so the number given depends on how many
    // were allocated before. Creating a part does not yet give it a gate.
    part.AllocateGate();
    numbers.push_back(part.GateNumber);
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 1})) << "a fifth gate opens a new package";
  const auto& second = dynamic_cast<const TCrocClipBaseComponentObj&>(*gates[1]);
  // Two steps lead to the package: the terminal gives the pin of a single gate, and the gate
  // number then turns it into a pin of the whole package. CAND has no pin list, so its terminals
  // are pins 1, 2 and 3, and for gate 2 these become 5, 6 and 4.
  const std::vector<int> pcbPins = {second.MapPinToPcb(second.GetTerminalPin(0), 2),
                                    second.MapPinToPcb(second.GetTerminalPin(1), 2),
                                    second.MapPinToPcb(second.GetTerminalPin(2), 2)};
  EXPECT_EQ(pcbPins, (std::vector<int>{5, 6, 4}));
  // For gate 1 pin 3 stays 3, which shows that the result follows the gate number passed in and
  // not the one stored in the object, which is 2.
  EXPECT_EQ(second.MapPinToPcb(3, 1), 3);

  // The timer's first terminal is its Vcc, pin 8 of the package.
  std::unique_ptr<TCrocClipBaseObj> timer = ClassicKind("C555").Create();
  // No gate is allocated for the timer: which pin a terminal has is known from its kind alone.
  const auto& t = dynamic_cast<const TCrocClipBaseComponentObj&>(*timer);
  EXPECT_EQ(t.GetTerminalPin(0), 8);
  EXPECT_EQ(ClassicKind("C555").GetTerminalName(t.GetTerminalPin(0)), "Vcc");
  // The sixth entry of the timer's pin list is 1, so terminal 5 is the first name in the list.
  EXPECT_EQ(t.GetTerminalPin(5), 1);
  EXPECT_EQ(ClassicKind("C555").GetTerminalName(t.GetTerminalPin(5)), "Gnd");
}

TEST_F(ClassicKindTest, AKindsObjectsStartWithTheImportFlagAndDefaultChoiceOfTheAliasTheyUse)
{
  // The ammeter's variant shares its alias: a change the user makes to it holds for both.
  TImportComponentAliasData& alias = *ClassicKind("CAmmeter").AliasData();
  // Both settings are made before any object is created, since an object takes them over when it
  // is made. They go into the alias the whole program shares, and the fixture's TearDown puts the
  // old contents back.
  alias.SetDefaultSlot(1);
  alias.SetImport(false);
  for (const char* name : {"CAmmeter", "CAmmeterH"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<TCrocClipBaseObj> part = ClassicKind(name).Create();
    EXPECT_EQ(part->AliasSlot, 1);
    EXPECT_EQ(part->ImportEnabled, 0);
    // The symbol name comes from the slot the object was given, so slot 1 must be one that the
    // built-in alias of the ammeter fills.
    EXPECT_EQ(part->GetSymbolName(), alias.Slots[1].Description);
  }
}

} // namespace
} // namespace tsx
