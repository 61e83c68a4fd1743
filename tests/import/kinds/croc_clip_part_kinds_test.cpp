// The part-kind records read from hand-made bytes through the archive reader at each archive
// version, the component header's terminals and orientation, and what a component answers the
// conversion from its kind's alias: names, pin and gate maps, priority pins and shared gates.
#include "import/kinds/croc_clip_data_kinds.h"
#include "kind_fixture.h"
#include "pcb/circuit/symbol_obj.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

using K = TArchiveFailureKind;

// One record layout at one archive version. A new version needs its own row wherever the length
// changes.
struct TRecordCase
{
  const char* ClassName;
  uint16_t Version;
  int Words; // the record's length, worked out by hand from its layout
  // The index, in words from the start of the record, at which the four bounds words begin. The
  // class entry in front is not counted.
  int RectAt;
};

// A "CMechTerm" is 21 words longer than a "CTerminal" of the same version, and its bounds begin 21
// words later: at version 3, 18 + 21 = 39 and 1 + 21 = 22. A length changed for one kind must
// therefore be checked for the other.
const TRecordCase RecordCases[] = {
    {"CTerminal", ArchiveV2, 16, 1},      {"CTerminal", ArchiveV3, 18, 1},
    {"CTerminal", ArchiveV4, 19, 1},      {"CTerminal", ArchiveV400, 20, 1},
    {"CTerminal", ArchiveV401, 20, 1},    {"CTerminal", ArchiveV2000, 26, 1},
    {"CTerminal", ArchiveV2082, 30, 1},   {"CTerminal", ArchiveV20B0, 32, 1},
    {"CMechTerm", ArchiveV3, 39, 22},     {"CMechTerm", ArchiveV4, 40, 22},
    {"CMechTerm", ArchiveV400, 41, 22},   {"CMechTerm", ArchiveV2000, 47, 22},
    {"CMechTerm", ArchiveV2082, 51, 22},  {"CMechTerm", ArchiveV20B0, 53, 22},
    {"CWaterLevel", ArchiveV3, 8, 1},     {"CWaterLevel", ArchiveV4, 10, 1},
    {"CWaterLevel", ArchiveV400, 11, 1},  {"CWaterLevel", ArchiveV2000, 15, 1},
    {"CWaterLevel", ArchiveV2082, 19, 1}, {"CWaterLevel", ArchiveV20B0, 19, 1},
};

// Two checks pin the length from both sides. A word placed after the record must be left unread,
// and the record without its last byte must fail.
TEST(CrocClipPartKindsTest, EachRecordReadsItsBoundsAndItsLengthAtEachVersion)
{
  for (const TRecordCase& c : RecordCases) {
    SCOPED_TRACE(std::string(c.ClassName) + " at version " + std::to_string(c.Version));
    TArchiveBytes record =
        TArchiveBytes().NewClass(c.ClassName).Append(FillerRecord(c.Words, c.RectAt));
    // The end mark is added to a temporary copy, which keeps record unchanged for the shortened
    // version below.
    TKindRead r(TArchiveBytes(record).Word(EndMark).bytes, c.Version);
    ASSERT_EQ(r.failure, K::None);
    ASSERT_NE(r.object, nullptr);
    EXPECT_EQ(r.object->KindId, FindCrocClipClassId(c.ClassName));
    EXPECT_EQ(r.object->Bounds, ExpectedRect);
    EXPECT_EQ(r.object->IsComponent, 0);
    EXPECT_EQ(r.remaining, 2) << "the record ends where its layout says, before the next word";

    TArchiveBytes cut = record;
    cut.bytes.pop_back();
    EXPECT_EQ(TKindRead(cut.bytes, c.Version).failure, K::Malformed)
        << "a record cut short is damage, not a read past the file";
  }
}

TEST(CrocClipPartKindsTest, ATextCallsParentKeepsItsText)
{
  for (uint16_t v : {ArchiveV2, ArchiveV3, ArchiveV2000}) {
    SCOPED_TRACE(v);
    // A word and the four bounds words make five; version 3 adds one more before the text. A wrong
    // count would put the string's start in the middle of the filler.
    const int before = v >= ArchiveV3 ? 6 : 5;
    TArchiveBytes record = TArchiveBytes()
                               .NewClass("CTextCallsParent")
                               .Append(FillerRecord(before, 1))
                               .String("Lamp 1")
                               .Append(FillerRecord(3, -1));
    TKindRead r(TArchiveBytes(record).Word(EndMark).bytes, v);
    ASSERT_EQ(r.failure, K::None);
    const auto* text = r.As<TCrocClipTextCallsParentObj>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "Lamp 1");
    EXPECT_EQ(text->Bounds, ExpectedRect);
    EXPECT_EQ(r.remaining, 2);

    // The three words after the text are 6 bytes, so removing 8 cuts two bytes off the string
    // itself. This tests the string read, not the reading of the closing words.
    record.bytes.resize(record.Size() - 8); // into the string
    EXPECT_EQ(TKindRead(record.bytes, v).failure, K::Malformed);
  }
}

// End 0 is the left top corner and end 1 the right bottom one, taken straight from the bounds, so
// no separate points are read.
TEST(CrocClipPartKindsTest, ATerminalsEndPointsAreTheCornersOfItsBounds)
{
  TKindRead r(TArchiveBytes().NewClass("CTerminal").Append(FillerRecord(18, 1)).bytes, ArchiveV3);
  const auto* terminal = r.As<TCrocClipTerminalObj>();
  ASSERT_NE(terminal, nullptr);
  EXPECT_EQ(terminal->EndPoint(0), TPoint(10, 20));
  EXPECT_EQ(terminal->EndPoint(1), TPoint(30, 40));
}

// Resets the stand-in kind's alias around each test: it lives as long as the program.
class CrocClipComponentTest : public testing::Test
{
protected:
  void SetUp() override { ResetAlias(); }
  void TearDown() override { ResetAlias(); }
  // Clearing comes first, so that choices a test added do not stay beside the default ones.
  static void ResetAlias()
  {
    TImportComponentAliasData& alias = *TestComponentClass().AliasData();
    alias.ClearAlias();
    TestComponentClass().BuildDefaultAlias(alias);
  }
  // Returns the kind's live record. A change made through it reaches objects that already exist as
  // well as those created later, because they look their alias up when asked.
  static TImportComponentAliasData& Alias() { return *TestComponentClass().AliasData(); }
};

// The header body's length by hand: a word, the bounds and from version 3 one word more; from
// version 4 four words, four more from version 0x2000, two, and one more from version 400; then
// four words.
struct THeaderCase
{
  uint16_t Version;
  // The length of each "CTerminal" record at this version, the same figure as in RecordCases. The
  // two tables must change together.
  int TerminalWords;
  // For version 0x2000 the sum is 1 + 4 + 1 + 4 + 4 + 2 + 1 + 4 = 21 words; for version 3 it is 1
  // + 4 + 1 + 4 = 10.
  int BodyWords;
  TCrocClipOrientation Orientation;
};

const THeaderCase HeaderCases[] = {
    {ArchiveV3, 18, 10, {1, 1, 0}}, // the kind's default: the file keeps none
    {ArchiveV4, 19, 16, {3, 0, 0}}, // the rotation word 0x0107 AND 3, flips cleared
    {ArchiveV400, 20, 17, {3, 0, 0}},  {ArchiveV2000, 26, 21, {3, 0, 0}},
    {ArchiveV20B0, 32, 21, {3, 0, 0}},
};

// Counted from 0 within the header body: one word, four bounds words and one more word come before
// it.
constexpr int RotationWordAt = 6;

// Sets the rotation word at every version. In the version 3 body the same place is one of the four
// closing words, so that case also shows that its value is ignored.
TArchiveBytes HeaderBody(const THeaderCase& c)
{
  TArchiveBytes body = FillerRecord(c.BodyWords, 1, 0x5A58);
  // The low byte is stored first, so these two bytes make 0x0107. The bits above the low two are
  // set on purpose: 0x0107 AND 3 is 3.
  body.bytes[2 * RotationWordAt] = 0x07;
  body.bytes[2 * RotationWordAt + 1] = 0x01;
  return body;
}

// The terminals are full records here, so the header starts only where the second one ends. A
// terminal read at the wrong length would spoil the bounds and the rotation too.
TEST_F(CrocClipComponentTest, TheHeaderLinksTheTerminalsAndKeepsTheRotationFromVersion4)
{
  for (const THeaderCase& c : HeaderCases) {
    SCOPED_TRACE(c.Version);
    // Entries: 1 the component's class, 2 the component, 3 the terminal class, 4 and 5 terminals.
    TArchiveBytes record = TArchiveBytes()
                               .NewClass("CResistor")
                               .NewClass("CTerminal")
                               .Append(FillerRecord(c.TerminalWords, 1))
                               .ClassRef(3)
                               .Append(FillerRecord(c.TerminalWords, 1))
                               .Append(HeaderBody(c));
    TKindRead r(TArchiveBytes(record).Word(EndMark).bytes, c.Version);
    ASSERT_EQ(r.failure, K::None);
    const auto* part = r.As<TTestComponentObj>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(r.remaining, 2);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(part->Terminals.size(), 2u);
    // Compared with the load table's own entries: the component links to the objects that were
    // read and makes no copies of them.
    EXPECT_EQ(part->Terminals[0], r.table.Get(4));
    EXPECT_EQ(part->Terminals[1], r.table.Get(5));
    ASSERT_NE(part->Terminals[1], nullptr);
    EXPECT_EQ(part->Terminals[1]->Bounds, ExpectedRect);
    EXPECT_EQ(part->Bounds, ExpectedRect);
    // At version 3 the field stays 0 while GetOrientation gives the kind's default of {1, 1, 0}.
    // Code that wants the placement must therefore ask GetOrientation and not read Rotation.
    EXPECT_EQ(part->Rotation, c.Version >= ArchiveV4 ? 3 : 0);
    EXPECT_EQ(part->GetOrientation(), c.Orientation);

    record.bytes.pop_back();
    EXPECT_EQ(TKindRead(record.bytes, c.Version).failure, K::Malformed);
  }
}

// The two lists are read one after the other and kept apart. Swapping them would read a 19-word
// terminal where a 40-word mechanical one stands.
TEST_F(CrocClipComponentTest, AMechanicalKindReadsItsMechanicalTerminalsAfterItsTerminals)
{
  // The version 4 row. The literal lengths 19 and 40 used below hold for this version only.
  const THeaderCase c = HeaderCases[1];
  TArchiveBytes record = TArchiveBytes()
                             .NewClass("CRelaySPDT")
                             .NewClass("CTerminal")
                             .Append(FillerRecord(19, 1))
                             .NewClass("CMechTerm")
                             .Append(FillerRecord(40, 22))
                             .Append(HeaderBody(c))
                             .Word(EndMark);
  TKindRead r(record.bytes, c.Version);
  ASSERT_EQ(r.failure, K::None);
  const auto* part = r.As<TTestComponentObj>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(r.remaining, 2);
  ASSERT_EQ(part->Terminals.size(), 1u);
  EXPECT_NE(part->Terminals[0], nullptr);
  ASSERT_EQ(part->MechanicalTerminals.size(), 1u);
  ASSERT_NE(part->MechanicalTerminals[0], nullptr);
  EXPECT_EQ(part->MechanicalTerminals[0]->Bounds, ExpectedRect);
}

// Separates two outcomes. A link that resolves to nothing or to the wrong sort of entry leaves a
// null in its place, while a link to an entry that does not exist makes the whole read fail.
TEST_F(CrocClipComponentTest, ALinkThatIsNoTerminalStaysEmptyAndABadLinkIsDamage)
{
  const THeaderCase c = HeaderCases[0];
  TKindRead nilLink(TArchiveBytes().NewClass("CResistor").Nil().Nil().Append(HeaderBody(c)).bytes,
                    c.Version);
  ASSERT_EQ(nilLink.failure, K::None);
  const auto* part = nilLink.As<TTestComponentObj>();
  ASSERT_NE(part, nullptr);
  // The nulls must stay, because a terminal's place decides its pin. Dropping an empty one would
  // renumber those after it, so users of the list have to expect null.
  EXPECT_EQ(part->Terminals, (std::vector<TCrocClipTerminalObj*>{nullptr, nullptr}))
      << "each terminal keeps its place in the list";

  // Entry 1 is the component's own class entry, which exists in the table but is no terminal
  // object.
  TKindRead classLink(
      TArchiveBytes().NewClass("CResistor").ObjectRef(1).Nil().Append(HeaderBody(c)).bytes,
      c.Version);
  ASSERT_EQ(classLink.failure, K::None);
  EXPECT_EQ(classLink.As<TTestComponentObj>()->Terminals[0], nullptr)
      << "a class entry is not a terminal";

  // Only entries 1 and 2, the class and the component, exist at this point, so 99 refers to
  // nothing.
  EXPECT_EQ(
      TKindRead(TArchiveBytes().NewClass("CResistor").ObjectRef(99).Nil().bytes, c.Version).failure,
      K::Malformed);
  EXPECT_EQ(
      TKindRead(TArchiveBytes().NewClass("CResistor").Word(0x7FFF).Nil().bytes, c.Version).failure,
      K::Malformed);
  // The kind expects two links and the bytes end after the first.
  EXPECT_EQ(TKindRead(TArchiveBytes().NewClass("CResistor").Nil().bytes, c.Version).failure,
            K::Malformed)
      << "the file ends inside the terminal list";
}

// Create copies the alias's import flag and default slot into the new object, so both are set
// before the object is made.
TEST_F(CrocClipComponentTest, AComponentTakesItsImportFlagAndChoiceFromItsKindsAlias)
{
  Alias().SetImport(false);
  Alias().SetDefaultSlot(2);
  std::unique_ptr<TCrocClipBaseObj> part = TestComponentClass().Create();
  EXPECT_EQ(part->IsComponent, 1);
  EXPECT_EQ(part->IsClassEntry, 0);
  EXPECT_EQ(part->ImportEnabled, 0);
  EXPECT_EQ(part->AliasSlot, 2);
  // Zero means that no gate has been given out yet; AllocateGate counts from 1.
  EXPECT_EQ(part->GateNumber, 0);
  EXPECT_EQ(TestComponentClass().CreateClassEntry()->IsClassEntry, 1);

  Alias().SetImport(true);
  EXPECT_EQ(TestComponentClass().Create()->ImportEnabled, 1);

  // A terminal is no component, so its import flag stays off even though the component kind's
  // alias has just been switched on.
  TKindRead r(TArchiveBytes().NewClass("CTerminal").Append(FillerRecord(18, 1)).bytes, ArchiveV3);
  ASSERT_NE(r.object, nullptr);
  EXPECT_EQ(r.object->IsComponent, 0);
  EXPECT_EQ(r.object->ImportEnabled, 0);
}

TEST_F(CrocClipComponentTest, NamesComeFromTheAliasOrTheClassName)
{
  std::unique_ptr<TCrocClipBaseObj> part = TestComponentClass().Create();
  EXPECT_EQ(part->GetDisplayName(), Alias().Name);
  EXPECT_FALSE(Alias().Name.empty());
  EXPECT_EQ(part->GetSymbolName(), "Resistor (0.4\", 10.2mm)");
  part->AliasSlot = 1;
  EXPECT_EQ(part->GetSymbolName(), "Resistor (0.5\", 12.7mm)");
  // The existing part loses its symbol name at once, because the name is looked up in the alias on
  // each call. AliasSlot is still 1 here and now points past the choices, which must give "(None)"
  // and not a bad access.
  Alias().ClearAlias();
  EXPECT_EQ(part->GetSymbolName(), "(None)") << "an alias without choices names no symbol";

  // A kind without an alias record falls back to its class name for display and has no symbol
  // name, but still answers the rail names.
  TKindRead r(TArchiveBytes().NewClass("CTerminal").Append(FillerRecord(18, 1)).bytes, ArchiveV3);
  ASSERT_NE(r.object, nullptr);
  EXPECT_EQ(r.object->GetDisplayName(), "(Untitled - 'TCrocClipTerminalObj')");
  EXPECT_EQ(r.object->GetSymbolName(), "(None)");
  EXPECT_EQ(r.object->PositiveRailName(), "+V");
  EXPECT_EQ(r.object->ZeroRailName(), "0V");
  EXPECT_EQ(r.object->NegativeRailName(), "-V");
}

// A kind whose only variable is its terminal count. It derives from the class template without an
// alias, so the gate limit is tested apart from any alias record.
class TTerminalsClass : public TCrocClipClassOf<TTestComponentObj>
{
public:
  explicit TTerminalsClass(int n) : n_(n) {}
  int TerminalCount() const override { return n_; }

private:
  int n_;
};

TEST(CrocClipPartKindsTest, AKindOfNineOrMoreTerminalsHoldsOneGateAPackage)
{
  const struct
  {
    // The limit lies between 8 and 9 terminals, and both sides of it are tried. No terminals at
    // all still gives 8 gates.
    int Terminals, Gates;
  } cases[] = {{0, 8}, {2, 8}, {8, 8}, {9, 1}, {32, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Terminals);
    const TTerminalsClass kind(c.Terminals);
    // Asks through the base type that an alias record holds, so the count must arrive by virtual
    // dispatch.
    const TImportAliasPartClass& asAliasPart = kind;
    EXPECT_EQ(asAliasPart.MaxGateCount(), c.Gates);
    EXPECT_EQ(kind.AliasData(), nullptr);
    EXPECT_TRUE(kind.NeedsPcbSymbol());
    EXPECT_FALSE(kind.ConnectsTerminals());
  }
  EXPECT_EQ(TestComponentClass().AliasData()->PartClass, &TestComponentClass())
      << "the alias table reaches the kind through its record";
}

// A pin is mapped in two steps: the gate number picks one of the choice's pin lists, and the pin
// number from 1 picks the entry in it.
TEST_F(CrocClipComponentTest, PinsMapThroughTheChosenChoicesPinAndGateMaps)
{
  Alias().ClearAlias();
  Alias().AddSlot("Single", "IC:ONE");
  // Slot 1 is a package of two gates. Gate 1 uses board pins 3 and 4, gate 2 uses 5 and 6, and the
  // list {0, 1} marks the second pin as a priority pin.
  Alias().AddSlotWithGates("Dual", "IC:TWO", {3, 4}, {0, 1}, 0, 0, 0, 0, 0, 2, {{5, 6}});
  std::unique_ptr<TCrocClipBaseObj> made = TestComponentClass().Create();
  auto* part = dynamic_cast<TCrocClipBaseComponentObj*>(made.get());
  ASSERT_NE(part, nullptr);
  // Moves the part off the first choice, "Single", so the results below can come only from the
  // slot it has chosen.
  part->AliasSlot = 1;
  const struct
  {
    // Pin 2 of gate 2 is the second entry of {5, 6}, so 6. Pins 0 and 17 and gates 0 and 9 lie
    // outside the maps and give 0, which a caller must read as "no pin".
    int Pin, Gate, Pcb;
  } cases[] = {{1, 1, 3}, {2, 1, 4},  {1, 2, 5}, {2, 2, 6},
               {0, 1, 0}, {17, 1, 0}, {1, 0, 0}, {1, 9, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pin " << c.Pin << " gate " << c.Gate);
    EXPECT_EQ(part->MapPinToPcb(c.Pin, c.Gate), c.Pcb);
  }
  // Priority is asked by the kind's pin number, not the board pin: pin 2 is marked although it
  // maps to 4 or 6. Numbers outside the map answer false.
  EXPECT_TRUE(part->IsPriorityPin(2));
  EXPECT_FALSE(part->IsPriorityPin(1));
  EXPECT_FALSE(part->IsPriorityPin(0));
  EXPECT_FALSE(part->IsPriorityPin(17));

  EXPECT_EQ(part->GetTerminalPin(0), 1);
  EXPECT_EQ(part->GetTerminalPin(1), 5) << "the kind numbers its second terminal pin 5";
  // For the same second terminal GetTerminalPin2 gives 2 where GetTerminalPin gives 5, so the two
  // calls cannot stand in for each other.
  EXPECT_EQ(part->GetTerminalPin2(1), 2);
}

// The count of gates in use and the shared symbol belong to the kind's alias record, not to the
// parts. That is how a second part finds the symbol stored by the first, and why the order of the
// calls matters.
TEST_F(CrocClipComponentTest, GatesOfOnePackageShareTheSymbolPlacedForTheFirst)
{
  Alias().ClearAlias();
  Alias().AddSlotWithGates("Dual", "IC:TWO", {1, 2}, {}, 0, 0, 0, 0, 0, 2, {{3, 4}});
  std::unique_ptr<TCrocClipBaseObj> a = TestComponentClass().Create();
  std::unique_ptr<TCrocClipBaseObj> b = TestComponentClass().Create();
  std::unique_ptr<TCrocClipBaseObj> c = TestComponentClass().Create();
  auto* first = dynamic_cast<TCrocClipBaseComponentObj*>(a.get());
  auto* second = dynamic_cast<TCrocClipBaseComponentObj*>(b.get());
  auto* third = dynamic_cast<TCrocClipBaseComponentObj*>(c.get());
  TAfxSymbolObj symbol;

  // Null tells the caller to place a new symbol. It must then hand that symbol to
  // StoreSharedSymbol before the next part of the kind asks for a gate.
  EXPECT_EQ(first->AllocateGate(), nullptr);
  EXPECT_EQ(first->GateNumber, 1);
  first->StoreSharedSymbol(&symbol);
  EXPECT_EQ(second->AllocateGate(), &symbol);
  EXPECT_EQ(second->GateNumber, 2);
  // Both gates of the package are taken, so the third part gets null and gate 1 again, although a
  // symbol is still stored.
  EXPECT_EQ(third->AllocateGate(), nullptr) << "a full package starts the next one";
  EXPECT_EQ(third->GateNumber, 1);
  // The alias record lives on after this test, while the symbol whose address it was given is a
  // local variable.
  Alias().ClearRuntime();

  // One nil stands for the terminal and one for the mechanical terminal, followed by the 16-word
  // header of version 4.
  TKindRead r(TArchiveBytes().NewClass("CRelaySPDT").Nil().Nil().Append(FillerRecord(16, 1)).bytes,
              ArchiveV4);
  auto* unaliased = r.As<TTestComponentObj>();
  ASSERT_NE(unaliased, nullptr);
  EXPECT_EQ(unaliased->AllocateGate(), nullptr);
  EXPECT_EQ(unaliased->GateNumber, 0) << "a kind without an alias gives out no gates";
  // Must do nothing for a kind without an alias: there is no record to keep the symbol in, and the
  // calls after it still have to work.
  unaliased->StoreSharedSymbol(&symbol);
  EXPECT_EQ(unaliased->MapPinToPcb(1, 1), 0);
  EXPECT_EQ(unaliased->GetDisplayName(), "(Untitled - 'TTestComponentObj')");
}

// Clockwise adds one quarter turn and anticlockwise takes one off, both wrapping within 0 to 3.
// EvenToOne is no turn by a fixed amount: 0 and 2 become 1, while 1 and 3 become 2.
TEST(CrocClipPartKindsTest, TheRecordsTurnsMoveTheStoredRotationAndClearTheFlips)
{
  const struct
  {
    TCrocClipTurn Turn;
    uint8_t From, To;
  } cases[] = {
      {TCrocClipTurn::Clockwise, 0, 1},     {TCrocClipTurn::Clockwise, 3, 0},
      {TCrocClipTurn::Anticlockwise, 0, 3}, {TCrocClipTurn::Anticlockwise, 2, 1},
      {TCrocClipTurn::EvenToOne, 0, 1},     {TCrocClipTurn::EvenToOne, 2, 1},
      {TCrocClipTurn::EvenToOne, 1, 2},     {TCrocClipTurn::EvenToOne, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Turn) << " from " << int(c.From));
    TTestComponentObj part;
    part.Rotation = c.From;
    // Set beforehand, so that the zeros checked below show that the turn cleared them.
    part.FlipX = part.FlipY = 1;
    part.TurnOrientation(c.Turn);
    EXPECT_EQ(part.Rotation, c.To);
    EXPECT_EQ(part.FlipX, 0);
    EXPECT_EQ(part.FlipY, 0);
  }
  TTestComponentObj part;
  // Six quarter turns are one full turn and two more, so 2 remains.
  part.SetRotation(6);
  EXPECT_EQ(part.Rotation, 2) << "quarter turns stay 0..3";
}

// The failure comes as an EArchiveFailure exception that carries its kind, so a plain call without
// a try block would end the test.
TEST(CrocClipPartKindsTest, TheReservedOperationRefusesTheReadAsDamaged)
{
  TTestComponentObj part;
  try {
    part.Reserved22();
    // Reached only if the call returns, which would otherwise let the test pass without checking
    // anything.
    ADD_FAILURE() << "no failure raised";
  } catch (const EArchiveFailure& e) {
    EXPECT_EQ(e.Failure.ArchiveFailureKind, K::Malformed);
  }
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

const TCrocClipClass* FindCircuitTestClass(int id)
{
  if (const TCrocClipClass* frame = FramingCrocClipClass(id)) return frame;
  return FindKindTestClass(id);
}

// A whole circuit whose version record says v, with one stand-in component in its components
// list; the component's stored rotation is 3.
TArchiveBytes CircuitWithOnePart(uint16_t v)
{
  // Picks the header layout by version, with version 401 using the row for 400. There is no branch
  // for 0x2000 and later, whose body is 21 words and not 17, so v must stay below that.
  const THeaderCase& header =
      v >= ArchiveV400 ? HeaderCases[2] : (v >= ArchiveV4 ? HeaderCases[1] : HeaderCases[0]);
  TArchiveBytes b = TArchiveBytes().NewClass("CCircuit", TCrocClipCircuitObj::CircuitSchema);
  // The version word comes before any part, because the length of every later record and trailer
  // depends on it.
  b.NewClass("CSerializeHack").Zeros(10).Word(v);       // entries 3, 4
  b.NewClass("CPart").Nil().Zeros(PartTrailerBytes(v)); // entries 5, 6: the others
  // Refers back to the "CPart" class as entry 5 instead of naming it again. The class and object
  // numbers run on in file order, so an object added before this line shifts every later
  // reference.
  b.ClassRef(5).NewClass("CResistor").Nil().Nil();      // entries 7, 8, 9
  // The nil ends the list of parts, and the trailer of the list follows it.
  b.Append(HeaderBody(header)).Nil().Zeros(PartTrailerBytes(v));
  b.ClassRef(5).Nil().Zeros(PartTrailerBytes(v)); // entry 10: the wires
  return b;
}

// Here the reader must find the version in the file itself, whereas the single-record tests pass
// it in. The same part bytes then have to give the kind's default at version 3 and the stored
// rotation from version 4.
TEST_F(CrocClipComponentTest, AWholeCircuitPlacesItsPartsAsItsVersionSays)
{
  const struct
  {
    uint16_t Version;
    TCrocClipOrientation Orientation;
  } cases[] = {{ArchiveV3, {1, 1, 0}}, {ArchiveV4, {3, 0, 0}}, {ArchiveV401, {3, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Version);
    TMemoryStream stream(CircuitWithOnePart(c.Version).bytes);
    TCrocClipLoadTable table;
    const TArchiveReadResult result = ReadCrocClipArchive(stream, table, FindCircuitTestClass);
    ASSERT_EQ(result.Failure.ArchiveFailureKind, K::None);
    EXPECT_EQ(result.ArchiveVersion, c.Version);
    const auto* circuit = dynamic_cast<const TCrocClipCircuitObj*>(result.Root);
    ASSERT_NE(circuit, nullptr);
    const auto* components = dynamic_cast<const TCrocClipPartObj*>(circuit->Components);
    ASSERT_NE(components, nullptr);
    ASSERT_EQ(components->Parts.size(), 1u);
    const auto* part = dynamic_cast<const TTestComponentObj*>(components->Parts[0]);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetOrientation(), c.Orientation);
    EXPECT_EQ(part->Bounds, ExpectedRect);
    // Nothing may be left over, which checks the trailer lengths of all three lists as well as the
    // part's own record.
    EXPECT_EQ(stream.Remaining(), 0);
  }
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

// A valued kind: its name leads with its value object's text.
class TValuedTestObj : public TTestComponentObj
{
public:
  // A plain pointer that does not own the object. It may be null, or may point to an object that
  // is no value record, and the name has to cope with both.
  const TCrocClipBaseObj* Value = nullptr;
  std::string GetDisplayName() const override { return ValuedDisplayName(Value); }
};

TEST_F(CrocClipComponentTest, AValuedKindsNameLeadsWithItsValue)
{
  // A kind local to this test with an id already in use. It shows that the alias name and the
  // created object work together without the look-up tables.
  const TCrocClipAliasedClassOf<TValuedTestObj> kind(FindCrocClipClassId("CResistor"));
  kind.AliasData()->SetAliasName("Resistor");
  std::unique_ptr<TCrocClipBaseObj> made = kind.Create();
  auto* part = dynamic_cast<TValuedTestObj*>(made.get());
  ASSERT_NE(part, nullptr);
  TTestComponentObj other;
  // Stored text is cut on entry, so a longer text cannot be recovered from the object later.
  other.SetValueText("4k7 and a text longer than thirty-two characters");
  EXPECT_EQ(other.ValueText, "4k7 and a text longer than thirt") << "cut to 32 characters";
  TCrocClipValueObj value;
  value.Text = "4k7";
  part->Value = &value;
  EXPECT_EQ(part->GetDisplayName(), "4k7 Resistor");
  part->Value = nullptr;
  EXPECT_EQ(part->GetDisplayName(), "Resistor") << "without a value object, the name alone";
  // This object does have a value text of its own, but the name uses only a real value record, so
  // the type decides and not the text.
  part->Value = &other;
  EXPECT_EQ(part->GetDisplayName(), "Resistor") << "an object that is no value record shows none";
}

} // namespace
} // namespace tsx
