// Renumber Components: every component numbered afresh in page order, gates of one component
// sharing a number, one undo step.
#include "numbering_fixture.h"

#include "framework/app/wait_cursor.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(RenumberComponents, NumbersEachPrefixAndKindFromOneInPageOrder)
{
  TNumberingFixture f;
  // A braced list is evaluated from left to right, so the vector has the symbols in the order in
  // which they joined the page, which is the order of numbering.
  const std::vector<TAfxSymbolObj*> symbols = {
      f.AddSymbol({"R", 5}),
      f.AddSymbol({"C", 9}),
      f.AddSymbol({"R", 0}),
      f.AddSymbol({"R", 2}),
      f.AddSymbol({"R", 7, 0, PcbResistorId}),
      f.AddSymbol({"C", 1}),
      f.AddSymbol({"", 4}),
  };
  // The first switch asks for confirmation, the second stores an undo step; both are off here.
  RenumberComponents(*f.doc, false, false);
  // Three counts run side by side: circuit R turns 5, 0, 2 into 1, 2, 3, circuit C turns 9, 1 into
  // 1, 2, and the PCB R begins again at 1.
  EXPECT_EQ(f.Identifiers(symbols),
            (std::vector<std::string>{"R1", "C1", "R2", "R3", "R1", "C2", "4"}))
      << "the PCB symbol apart; a symbol without prefix keeps the number its label shows";
  EXPECT_EQ(symbols[6]->Number, 4);
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(SymbolLabelText(IdentifierSlot, *symbols[i]), symbols[i]->Identifier) << i;
  EXPECT_EQ(WaitCursorCount, 0);
}

TEST(RenumberComponents, GatesOfOneComponentShareANumberOnlyWithAutomaticNumbering)
{
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "automatic numbering" : "no automatic numbering");
    TNumberingFixture f;
    // Set after the fixture is made, because its constructor puts the switches back to their start
    // values.
    NumberingSwitches().AutoNumberComponents = automatic;
    const std::vector<TAfxSymbolObj*> symbols = {f.AddSymbol({"U", 4, 1}), f.AddSymbol({"U", 7}),
                                                 f.AddSymbol({"U", 4, 2}), f.AddSymbol({"U", 4, 3}),
                                                 f.AddSymbol({"U", 9, 1})};
    // Joins the three gates of U4. The gate of U9 has another number and so stays a component by
    // itself.
    LinkComponentParts(*f.doc);
    RenumberComponents(*f.doc, false, false);
    // With the switch on, the first gate takes 1 and passes it to its two partners, so U7 gets 2
    // and U9 gets 3. With it off, the five symbols simply count from 1 to 5 and keep their gate
    // letters.
    EXPECT_EQ(f.Identifiers(symbols),
              automatic ? (std::vector<std::string>{"U1a", "U2", "U1b", "U1c", "U3a"})
                        : (std::vector<std::string>{"U1a", "U2", "U3b", "U4c", "U5a"}));
  }
}

TEST(RenumberComponents, SymbolsInsideGroupsAreLeftWithOneWarning)
{
  TNumberingFixture f;
  TAfxSymbolObj* first = f.AddGroupedSymbol({"R", 8});
  TAfxSymbolObj* loose = f.AddSymbol({"R", 8});
  TAfxSymbolObj* second = f.AddGroupedSymbol({"R", 6});
  std::vector<std::string> shown;
  // Starts at a value that the count read in the handler is not expected to have, so a message
  // that never came is not taken for a cursor count of 0.
  int cursorDuringMessage = -1;
  // The handler writes to locals of this test by reference, so the previous one has to be back in
  // place before the test ends.
  const TMessageBoxHandler previous = SetMessageBoxHandler(
      [&](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
        shown.push_back(text);
        // Read while the message is up, since the count after the call says nothing about that
        // moment.
        cursorDuringMessage = WaitCursorCount;
        return int16_t(mrOk);
      });
  RenumberComponents(*f.doc, false, false);
  SetMessageBoxHandler(previous);
  // One text for two grouped symbols: the warning comes once for the whole pass.
  EXPECT_EQ(shown,
            std::vector<std::string>{"Symbols inside groups cannot be automatically numbered. "
                                     "One or more symbols have been ignored."});
  EXPECT_EQ(cursorDuringMessage, 0) << "the wait cursor is taken away for the message";
  EXPECT_EQ(WaitCursorCount, 0);
  EXPECT_EQ(first->Number, 8);
  EXPECT_EQ(second->Number, 6);
  EXPECT_EQ(loose->Identifier, "R1") << "grouped numbers do not count";
}

TEST(RenumberComponents, AsksFirstAndGoesOnOnlyAfterYes)
{
  // Cancel has to act like No: the number stays 3 and no undo image is stored.
  for (const int16_t answer : {mrYes, mrNo, mrCancel}) {
    SCOPED_TRACE(answer);
    TNumberingFixture f;
    TAfxSymbolObj* r = f.AddSymbol({"R", 3});
    TMessageRecorder messages(answer);
    RenumberComponents(*f.doc, true, true);
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{
                  "The numbering of each component will be adjusted. Do you wish to continue?"});
    EXPECT_EQ(r->Number, answer == mrYes ? 1 : 3);
    EXPECT_EQ(f.doc->UndoBuffer.HasImage(), answer == mrYes);
  }
}

TEST(RenumberComponents, StoresOneUndoStepThatGivesTheOldNumbersBack)
{
  TNumberingFixture f;
  f.AddSymbol({"R", 3});
  f.AddSymbol({"R", 1});
  RenumberComponents(*f.doc, false, true);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Renumber Components");
  EXPECT_TRUE(f.doc->Modified);
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  std::vector<int16_t> numbers;
  // The symbols are looked up on the page again instead of through pointers kept from before, as
  // the undo may have put other objects in their place.
  for (const auto& o : f.page().Objects)
    if (const auto* s = dynamic_cast<const TAfxSymbolObj*>(o.get())) numbers.push_back(s->Number);
  EXPECT_EQ(numbers, (std::vector<int16_t>{3, 1}));
}

TEST(RenumberComponents, ADiagramNumberedAlreadyStoresNoUndoStep)
{
  TNumberingFixture f;
  f.AddSymbol({"R", 1});
  f.AddSymbol({"R", 2});
  RenumberComponents(*f.doc, false, true);
  ASSERT_TRUE(f.doc->UndoBuffer.HasImage()) << "the first pass writes the labels";
  // Clears what the first pass left, so that the checks below speak for the second pass alone.
  f.doc->UndoBuffer.Image.reset();
  f.doc->Modified = false;

  RenumberComponents(*f.doc, false, true);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage()) << "nothing changed";
  EXPECT_FALSE(f.doc->Modified);

  // Becomes the active view in place of the first fixture's, which is not used again.
  TNumberingFixture empty;
  RenumberComponents(*empty.doc, false, true);
  EXPECT_FALSE(empty.doc->UndoBuffer.HasImage()) << "a page without symbols";
}

TEST(RenumberComponents, MarksWhatItNumberedForThePass)
{
  TNumberingFixture f;
  TAfxSymbolObj* numbered = f.AddSymbol({"R", 1});
  TAfxSymbolObj* unprefixed = f.AddSymbol({"", 1});
  TAfxSymbolObj* grouped = f.AddGroupedSymbol({"R", 4});
  // Set beforehand, so that finding them false shows the pass clearing the mark and not merely
  // leaving it alone.
  unprefixed->Numbered = grouped->Numbered = true;
  // Answers the warning about the grouped symbol.
  TMessageRecorder messages(mrOk);
  RenumberComponents(*f.doc, false, false);
  EXPECT_TRUE(numbered->Numbered) << "also when its number stayed";
  EXPECT_FALSE(unprefixed->Numbered);
  EXPECT_FALSE(grouped->Numbered);
}

} // namespace tsx
