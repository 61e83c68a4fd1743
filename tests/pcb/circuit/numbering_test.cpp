// The next free number of a prefix, the identifiers shared by the gates of one component, and
// the checks that an identifier is used once.
#include "numbering_fixture.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// One symbol for the page, loose unless inGroup is set; the default lets most table rows leave it
// out.
struct TPlaced
{
  TSymbolShape wanted;
  bool inGroup = false;
};

} // namespace

TEST(ComponentNumbering, NextNumberIsTheSmallestFreeOneOfItsPrefixAndKind)
{
  // The others go on the page in the order given, and the symbol to be numbered comes last. R1,
  // R4, R2 are out of order on purpose: the gap at 3 has to be found by value, not by position.
  const struct
  {
    const char* what;
    std::vector<TPlaced> others;
    TSymbolShape symbol;
    int16_t expected;
  } cases[] = {
      {"an empty page", {}, {"R"}, 1},
      {"1, 2 and 4 in use", {{{"R", 1}}, {{"R", 4}}, {{"R", 2}}}, {"R"}, 3},
      {"a PCB symbol's R3 does not block a circuit symbol",
       {{{"R", 1}}, {{"R", 2}}, {{"R", 3, 0, PcbResistorId}}},
       {"R"},
       3},
      {"nor a circuit symbol's R1 a PCB symbol", {{{"R", 1}}}, {"R", 0, 0, PcbResistorId}, 1},
      {"prefixes are compared exactly", {{{"r", 1}}, {{"RR", 1}}}, {"R"}, 1},
      {"other prefixes leave the number free", {{{"C", 1}}, {{"R", 1}}}, {"R"}, 2},
      {"symbols inside groups are not counted", {{{"R", 1}, true}}, {"R"}, 1},
      {"the symbol's own number is given up first", {}, {"R", 7}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNumberingFixture f;
    for (const TPlaced& o : c.others)
      o.inGroup ? f.AddGroupedSymbol(o.wanted) : f.AddSymbol(o.wanted);
    TAfxSymbolObj* symbol = f.AddSymbol(c.symbol);
    AssignNextNumber(*symbol);
    // The last row starts as R7 on an otherwise empty page. It gets 1, so the search begins at the
    // bottom and not at the number it had.
    EXPECT_EQ(symbol->Number, c.expected);
    EXPECT_TRUE(symbol->Numbered);
    EXPECT_EQ(symbol->Identifier, c.symbol.prefix + std::to_string(c.expected));
    EXPECT_EQ(SymbolLabelText(IdentifierSlot, *symbol), symbol->Identifier)
        << "the identifier label shows it";
  }
}

TEST(ComponentNumbering, SymbolsThatCannotBeNumberedKeepTheirNumber)
{
  TNumberingFixture f;
  TAfxSymbolObj* unprefixed = f.AddSymbol({"", 5});
  TAfxSymbolObj* grouped = f.AddGroupedSymbol({"R", 5});
  // Cleared after the symbols are placed, so that the last check speaks only for the two calls
  // below.
  f.doc->Modified = false;
  AssignNextNumber(*unprefixed);
  AssignNextNumber(*grouped);
  EXPECT_EQ(unprefixed->Number, 5);
  EXPECT_EQ(grouped->Number, 5);
  EXPECT_FALSE(unprefixed->Numbered);
  EXPECT_FALSE(grouped->Numbered);
  EXPECT_FALSE(f.doc->Modified);
}

TEST(ComponentNumbering, ANewNumberPassesToTheOtherGatesOnlyWithAutomaticNumbering)
{
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "automatic numbering" : "no automatic numbering");
    TNumberingFixture f;
    NumberingSwitches().AutoNumberComponents = automatic;
    f.AddSymbol({"U", 1});
    TAfxSymbolObj* a = f.AddSymbol({"U", 0, 1});
    TAfxSymbolObj* b = f.AddSymbol({"U", 0, 2});
    // Both gates still have number 0, and they are linked all the same. A gate sits in Parts at
    // its gate number less one, so gate 2 is Parts[1].
    LinkComponentParts(*f.doc);
    ASSERT_EQ(a->Parts[1], b);
    ASSERT_EQ(b->Parts[0], a);
    // U1 belongs to a symbol that is no partner, so the smallest free number is 2.
    AssignNextNumber(*a);
    EXPECT_EQ(a->Identifier, "U2a");
    // With the switch off, the partner keeps the empty identifier that comes with number 0.
    EXPECT_EQ(b->Identifier, automatic ? "U2b" : "") << "the partner's number and label";
    EXPECT_EQ(SymbolLabelText(IdentifierSlot, *b), automatic ? "U2b" : "");
    EXPECT_EQ(b->Numbered, automatic);
  }
}

TEST(ComponentNumbering, AGatesPartnersDoNotTakeItsNumberAway)
{
  // The other gates of the component carry U1 already: the symbol may join them.
  TNumberingFixture f;
  TAfxSymbolObj* a = f.AddSymbol({"U", 1, 1});
  TAfxSymbolObj* b = f.AddSymbol({"U", 1, 2});
  f.AddSymbol({"U", 2});
  LinkComponentParts(*f.doc);
  // Taken away after the linking, so the gate has lost its number but still knows its partner.
  b->Number = 0;
  EXPECT_FALSE(IsComponentNumberUsed(*b, "U", 1, false)) << "only its partner has U1";
  EXPECT_TRUE(IsComponentNumberUsed(*b, "U", 2, false));
  EXPECT_FALSE(IsComponentNumberUsed(*b, "U", 0, false)) << "0 is never used";
  // 1 is held only by the partner and so is open to this gate, although 2 is taken by a stranger.
  // A search that counted partners would have arrived at 3.
  AssignNextNumber(*b);
  EXPECT_EQ(b->Identifier, "U1b");
  EXPECT_EQ(a->Identifier, "U1a");
}

TEST(ComponentNumbering, APastedPackageTakesOneNewNumberForAllItsGates)
{
  // U1a and U1b on the page, and a paste of both: the copies carry U1 too and no links yet.
  for (const int16_t copiedNumber : {int16_t(1), int16_t(0)}) {
    SCOPED_TRACE(copiedNumber ? "copied from the page" : "a package from the library");
    TNumberingFixture f;
    TAfxSymbolObj* a = f.AddSymbol({"U", 1, 1});
    TAfxSymbolObj* b = f.AddSymbol({"U", 1, 2});
    LinkComponentParts(*f.doc);
    // Placed after the linking, so the originals have no links to the copies, and U1 on the
    // originals counts as taken by strangers.
    TAfxSymbolObj* copyA = f.AddSymbol({"U", copiedNumber, 1});
    TAfxSymbolObj* copyB = f.AddSymbol({"U", copiedNumber, 2});
    // Set so that the checks below can see the preparation clear it.
    copyA->Numbered = copyB->Numbered = true;
    // The empty entry in the middle must be passed over without breaking the link between the two
    // copies.
    PreparePastedSymbols({copyA, nullptr, copyB});
    // The copies are linked to each other only, gate 2 in the second place, and not to the
    // originals, even when all four carry U1.
    EXPECT_EQ(copyA->Parts, (std::array<TAfxSymbolObj*, 8>{nullptr, copyB}));
    EXPECT_EQ(copyB->Parts, (std::array<TAfxSymbolObj*, 8>{copyA}));
    EXPECT_FALSE(copyA->Numbered);
    EXPECT_FALSE(copyB->Numbered);
    // The numbering switch is left as the fixture sets it. The second copy gets its number only
    // because automatic numbering is on at the start.
    AssignNextNumber(*copyA);
    EXPECT_TRUE(copyB->Numbered) << "the second gate is numbered with the first";
    EXPECT_EQ(copyA->Identifier, "U2a");
    EXPECT_EQ(copyB->Identifier, "U2b");
    EXPECT_EQ(a->Identifier, "U1a") << "the original package keeps its number";
    EXPECT_EQ(b->Identifier, "U1b");
    EXPECT_EQ(a->Parts[1], b);
  }
}

TEST(ComponentNumbering, NumbersInsideGroupsCountWhenAskedFor)
{
  TNumberingFixture f;
  f.AddGroupedSymbol({"R", 4});
  TAfxSymbolObj* symbol = f.AddSymbol({"R", 1});
  // The last argument decides whether symbols inside groups count; the same question about R4
  // gives a different answer with each setting.
  EXPECT_FALSE(IsComponentNumberUsed(*symbol, "R", 4, false));
  EXPECT_TRUE(IsComponentNumberUsed(*symbol, "R", 4, true));
  EXPECT_FALSE(IsComponentNumberUsed(*symbol, "R", 5, true));
}

TEST(ComponentNumbering, GatesAreLinkedByIdentifierSymbolIdAndKind)
{
  TNumberingFixture f;
  // The symbols that follow differ from this one in gate, symbol ID, kind or number, so each
  // missing link below has one cause. The twin shares even the gate.
  TAfxSymbolObj* a = f.AddSymbol({"U", 1, 1});
  TAfxSymbolObj* b = f.AddGroupedSymbol({"U", 1, 2});
  TAfxSymbolObj* otherId = f.AddSymbol({"U", 1, 3, "::4081"});
  TAfxSymbolObj* otherKind = f.AddSymbol({"U", 1, 4, "IC:4011"});
  TAfxSymbolObj* otherNumber = f.AddSymbol({"U", 2, 5});
  TAfxSymbolObj* twin = f.AddSymbol({"U", 1, 1});
  LinkComponentParts(*f.doc);
  // The twin has gate 1 as well and so takes the first place, where a gate's own place would be.
  // The grouped gate 2 is linked to, but gets no links itself.
  EXPECT_EQ(a->Parts, (std::array<TAfxSymbolObj*, 8>{twin, b})) << "never itself";
  EXPECT_EQ(twin->Parts, (std::array<TAfxSymbolObj*, 8>{a, b}));
  EXPECT_EQ(b->Parts, (std::array<TAfxSymbolObj*, 8>{})) << "a group member is left alone";
  EXPECT_EQ(otherId->Parts, (std::array<TAfxSymbolObj*, 8>{})) << "another symbol ID";
  EXPECT_EQ(otherKind->Parts, (std::array<TAfxSymbolObj*, 8>{})) << "a PCB symbol";
  EXPECT_EQ(otherNumber->Parts, (std::array<TAfxSymbolObj*, 8>{}));

  EXPECT_EQ(FindSiblingPart(*a, 2, true), b);
  // The last argument asks for the same symbol ID. Gate 3 exists only under another ID, so it is
  // found only when that is waived.
  EXPECT_EQ(FindSiblingPart(*a, 3, true), nullptr);
  EXPECT_EQ(FindSiblingPart(*a, 3, false), otherId);
  // Gate -1 accepts any gate. The search passes over the symbol it starts from and meets the
  // grouped one next.
  EXPECT_EQ(FindSiblingPart(*a, -1, false), b) << "the first in page order, groups in place";
  EXPECT_EQ(FindSymbolByIdentifier(*a, "U", 2, "", -1, false), otherNumber);
  // The links to the grouped partner run one way only; the page goes with them in place, and
  // no symbol's tear-down may follow a link to one already freed.
}

TEST(ComponentNumbering, AnEnteredNumberIsRefusedWhenItsIdentifierIsTaken)
{
  const struct
  {
    const char* what;
    int16_t number;
    int16_t part;
    const char* prefix;
    const char* symbolId;
    bool accepted;
  } cases[] = {
      {"number 0 always succeeds", 0, 0, "U", CircuitGateId, true},
      {"one gate: any symbol of U1 takes it, whatever its gate and ID", 1, 0, "U", "::other",
       false},
      {"a free number", 3, 0, "U", CircuitGateId, true},
      {"another prefix", 1, 0, "IC", CircuitGateId, true},
      {"gate 2 of U1 is free", 1, 2, "U", CircuitGateId, true},
      {"gate 1 of U1 is taken, whatever the ID", 1, 1, "U", "::other", false},
      {"a PCB symbol's R2 does not count", 2, 0, "R", CircuitGateId, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNumberingFixture f;
    f.AddSymbol({"U", 1, 1});
    f.AddSymbol({"R", 2, 0, PcbResistorId});
    // Carries U1 itself, but the number, gate, prefix and symbol ID under test are the arguments
    // of the call, not its fields.
    TAfxSymbolObj* edited = f.AddSymbol({"U", 1, 1});
    TMessageRecorder messages;
    // Part 0 stands for a symbol with a single gate and clashes with whatever gate has U1. Part 2
    // is accepted because only gate 1 is taken.
    EXPECT_EQ(ValidateComponentNumber(*edited, c.number, c.part, c.prefix, c.symbolId), c.accepted);
    if (c.accepted)
      EXPECT_TRUE(messages.messages.empty());
    else
      EXPECT_EQ(messages.messages,
                std::vector<std::string>{"Invalid component number (identifier '" +
                                         std::string(c.prefix) + std::to_string(c.number) +
                                         "' has already been used)"});
  }
}

TEST(ComponentNumbering, TheCheckFindsTheFirstIdentifierUsedTwice)
{
  // This check is milder than the one for an entered number: gate 1 may appear twice as long as
  // the symbol IDs differ. A symbol without gates claims the whole number, so U2 beside U2a is a
  // clash.
  const struct
  {
    const char* what;
    std::vector<TPlaced> symbols;
    const char* clash; // nil: none
  } cases[] = {
      {"gate 1 twice under different symbol IDs",
       {{{"U", 1, 1, "::4011"}}, {{"U", 1, 1, "::4081"}}},
       nullptr},
      {"two gates of one component", {{{"U", 1, 1}}, {{"U", 1, 2}}}, nullptr},
      {"the same identifier on a circuit and a PCB symbol",
       {{{"R", 1}}, {{"R", 1, 0, PcbResistorId}}},
       nullptr},
      {"no numbers", {{{"R", 0}}, {{"R", 0}}}, nullptr},
      {"no prefixes", {{{"", 1}}, {{"", 1}}}, nullptr},
      {"two single-gate symbols", {{{"R", 1}}, {{"R", 2}}, {{"R", 1}}}, "R1"},
      {"gate 1 twice under one symbol ID", {{{"U", 3, 1}}, {{"U", 3, 1}}}, "U3"},
      {"a single-gate symbol beside a gate", {{{"U", 2, 1}}, {{"U", 2, 0}}}, "U2"},
      {"a symbol inside a group counts", {{{"R", 5}, true}, {{"R", 5}}}, "R5"},
      {"only the first clash", {{{"C", 1}}, {{"R", 1}}, {{"C", 1}}, {{"R", 1}}}, "C1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNumberingFixture f;
    for (const TPlaced& o : c.symbols)
      o.inGroup ? f.AddGroupedSymbol(o.wanted) : f.AddSymbol(o.wanted);
    {
      // Kept to a block of its own, so that the first recorder is gone before the quiet one takes
      // over.
      TMessageRecorder messages;
      EXPECT_EQ(CheckComponentNumbering(*f.doc), c.clash == nullptr);
      const std::vector<std::string> expected =
          c.clash
              ? std::vector<std::string>{"Invalid component numbering (identifier '" +
                                         std::string(c.clash) + "' has been used more than once)"}
              : std::vector<std::string>{};
      // Compares the whole list, so the row with both C1 and R1 repeated also shows that the check
      // stops after one message.
      EXPECT_EQ(messages.messages, expected);
    }
    TMessageRecorder quiet;
    // The second argument turns off the message only; the answer has to be the same as before.
    EXPECT_EQ(CheckComponentNumbering(*f.doc, false), c.clash == nullptr);
    EXPECT_TRUE(quiet.messages.empty());
  }
}

} // namespace tsx
