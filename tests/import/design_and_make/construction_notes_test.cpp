/*
 * Writes small exchange files, imports them and reads the texts and lines of the resulting
 * document back, which pins the wording, order and position of the notes. The file's flags choose
 * which groups of notes appear, and its blocks decide which sentences the construction notes hold.
 * The column test needs no file: it drives TNotesWriter directly on a short page, where the
 * writer's position and column count carry over from one line to the next. Most checks depend on
 * the texts being listed in the order in which they were written.
 */
#include "design_and_make_fixture.h"

#include "drawing/shapes/line_obj.h"
#include "import/design_and_make/construction_notes.h"
#include "pcb/copper/pcb_layers.h"

namespace tsx {
namespace {

using ConstructionNotes = DesignAndMakeFixture;

// A bullet is a text object of its own, so it stands in the expected lists as a separate entry
// before its sentence.
const std::string Bullet(1, NoteBullet);

// The texts from the first that equals `from` on.
std::vector<std::string> From(const std::vector<std::string>& texts, const std::string& from)
{
  // When the text is missing the result is empty, so the comparison fails and shows the whole
  // expected list.
  const auto it = std::find(texts.begin(), texts.end(), from);
  return {it, texts.end()};
}

TEST_F(ConstructionNotes, APowerBlockGetsItsConstructionNotesAndTheHintsFollow)
{
  TPlainExchangeFile f;
  // Bit 0x02 asks for the construction notes and 0x04 for the hints.
  f.flags = 0x06; // notes and hints; the PCB layout, as neither part is asked for
  f.blocks = {{1, {}}};
  ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
  TAfxDocument& doc = *Imported();
  const std::vector<std::string> expected = {
      "Construction",
      "Connect TB1 to a 9V power source or battery.",
      Bullet,
      "Attach wires to the power supply or battery connector",
      "(red for positive). The positive side of the power supply is",
      "connected to the upper terminal of TB1.",
      Bullet,
      "The band on diode D1 should be at the top.",
      "Hints and tips",
      "Use the Real World view to help when building your circuit:",
      Bullet,
      "The view shows where components need to be mounted.",
      Bullet,
      "Refer to the view to get the colour codes for each resistor.",
      "If there is a fault check all wiring, track and solder joints.",
      "Always use safety equipment to protect eyes, skin and clothes.",
      "Handle all chemicals with caution, use the protection provided.",
      "Always handle a soldering iron with care.",
      "Think safety first!"};
  EXPECT_EQ(From(Texts(doc), "Construction"), expected);

  // Each heading sits under a rule line; a bullet and its text share their row.
  std::vector<TAfxTextObj*> notes;
  // The layer sets the notes apart from texts on other layers. Other texts may still come first,
  // so the notes are counted from the end below.
  for (TAfxTextObj* t : Objects<TAfxTextObj>(doc))
    if (t->Layer == CircuitLayer) notes.push_back(t);
  // The subtractions below are unsigned and would wrap round to a huge index if there were too few
  // texts.
  ASSERT_GE(notes.size(), expected.size());
  const std::vector<TAfxLineObj*> rules = Objects<TAfxLineObj>(doc);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[0]->Bounds.Width(), NoteRuleLength);
  EXPECT_EQ(rules[0]->Layer, CircuitLayer);
  // The expected list has 19 entries. With 25 texts, for example, the heading would be at 6, the
  // first bullet at 8 and its sentence at 9.
  TAfxTextObj* heading = notes[notes.size() - expected.size()];
  EXPECT_EQ(heading->Text, "Construction");
  EXPECT_EQ(heading->FontStyle, NoteBold);
  EXPECT_EQ(heading->Bounds.top, rules[0]->Bounds.top + 35);
  TAfxTextObj* bullet = notes[notes.size() - expected.size() + 2];
  TAfxTextObj* text = notes[notes.size() - expected.size() + 3];
  EXPECT_EQ(bullet->Text, Bullet);
  EXPECT_EQ(bullet->Bounds.top, text->Bounds.top);
  EXPECT_EQ(text->Bounds.left, bullet->Bounds.left + 110);
}

TEST_F(ConstructionNotes, OutputsAreNamedThroughTheDriverBeforeThemAndLinksAreCounted)
{
  TPlainExchangeFile f;
  f.flags = 0x0A; // the PCB layout with construction notes
  // Two blocks of kind 46 stand in different places of the chain, while the bulb sentence is
  // expected only once: what comes before an output decides whether and how it is named.
  f.blocks = {{1, {}}, {47, {}}, {46, {}}, {43, {}}, {46, {}}};
  f.links = {{0, 1, 1, 3}, {1, 1, 2, 3}, {3, 1, 4, 3}};
  ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
  const std::vector<std::string> texts = Texts(*Imported());
  const auto count = [&](const std::string& s) {
    return std::count(texts.begin(), texts.end(), s);
  };
  EXPECT_EQ(count("The positive terminal on buzzer BZ1 should be on the right."), 1);
  EXPECT_EQ(count("Solder 2 wires to a bulb and attach these to TB2."), 1)
      << "only the bulb after the driver, naming the driver's terminal block";
  // The hints are not asked for, as bit 0x04 is clear, so the reminder about wire links is the
  // last text of all.
  EXPECT_EQ(texts.back(), "Remember to connect the 3 wire links as shown.");
}

TEST_F(ConstructionNotes, NotesFlowIntoANewColumnNearThePageBottomInLayoutZeroOnly)
{
  auto doc = std::unique_ptr<TAfxDocument>(TAfxDocument::CreateNew());
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  // The page is low enough for eight lines to overflow it and wide enough for the columns that
  // follow.
  doc->PageSize = {20000, 1400};
  for (const uint8_t layout : {0, 1}) {
    SCOPED_TRACE(int(layout));
    // Each layout gets a new writer but the same document, so only the texts collected in this
    // round are checked.
    TNotesWriter w;
    w.Document = doc.get();
    w.Layout = layout;
    w.X = 546;
    w.Y = 600;
    w.ColumnTop = 700;
    std::vector<TAfxTextObj*> written;
    for (int i = 0; i < 8; ++i) {
      w.AddNoteLine("line " + std::to_string(i));
      // LastText is replaced by the next line, so it is collected after each call.
      written.push_back(w.LastText);
    }
    const int bottom = 1400 - NotePageBottomGap;
    if (layout == 0) {
      EXPECT_GE(w.ColumnCount, 2);
      EXPECT_EQ(w.X, 546 + w.ColumnCount * NoteColumnStep);
      for (TAfxTextObj* t : written) {
        EXPECT_LE(t->Bounds.top, bottom) << t->Text << ": no line starts below the limit";
        // A remainder of 0 means that the line starts exactly at the left edge of some column.
        EXPECT_EQ((t->Bounds.left - 546) % NoteColumnStep, 0);
      }
      EXPECT_EQ(written[3]->Bounds.top, 700) << "a new column starts at the column top";
    } else {
      EXPECT_EQ(w.ColumnCount, 0) << "layout 1 keeps one column";
      EXPECT_EQ(w.X, 546);
      // This proves that the eight lines did pass the limit, so the single column is a choice and
      // not a lack of text.
      EXPECT_GT(w.Y, bottom);
    }
  }
  // A bullet at the bottom: its character never starts a column, its text and it share a row.
  TNotesWriter w;
  w.Document = doc.get();
  w.X = 0;
  // This starts 50 units above the limit, with room for this row but not for another below it.
  w.Y = 1400 - 500 - 50;
  w.ColumnTop = 100;
  w.AddNoteBullet("last");
  ASSERT_NE(w.LastText, nullptr);
  // LastText is the sentence and not the bullet character. It still starts at the old row, so the
  // column changes only after both are written.
  EXPECT_EQ(w.LastText->Bounds.top, 1400 - 500 - 50);
  EXPECT_EQ(w.ColumnCount, 1) << "the text's own line then passes the bottom";
}

TEST_F(ConstructionNotes, TheHeadingAndCreationLineHeadTheDocument)
{
  const struct
  {
    const char* name;
    std::string author, time;
    uint8_t flags;
    std::string line; // empty: none
  } cases[] = {
      {"author and time shown", "Sam", "noon", 0x01, "Created by Sam at noon from Lamp."},
      {"author, time not shown", "Sam", "noon", 0x00, "By Sam."},
      {"time alone", "", "noon", 0x01, "Created at noon from Lamp."},
      {"nothing", "", "noon", 0x00, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TPlainExchangeFile f;
    f.sourceName = "Lamp";
    f.heading = "Lamp project";
    f.author = c.author;
    f.creationTime = c.time;
    // Bit 0x10 asks for the heading in every case, and 0x01 from the table for the full creation
    // line. Without 0x01 only an author is named, and with no author there is no line.
    f.flags = uint8_t(0x10 | c.flags);
    f.blocks = {{1, {}}};
    ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
    std::vector<TAfxTextObj*> texts = Objects<TAfxTextObj>(*Imported());
    TAfxTextObj* heading = nullptr;
    TAfxTextObj* line = nullptr;
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i]->Text == "Lamp project") {
        heading = texts[i];
        // The creation line, if there is one, is written straight after the heading, so the next
        // text is the only candidate.
        if (i + 1 < texts.size()) line = texts[i + 1];
      }
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->FontSize, 16);
    EXPECT_EQ(heading->FontStyle, NoteBold);
    EXPECT_EQ(TPoint(heading->Bounds.left, heading->Bounds.top), TPoint(546, 546));
    if (c.line.empty()) {
      // Without a creation line the next text may belong to something else in the document. It is
      // accepted if it starts more than 100 units below the heading, where no creation line would
      // be.
      EXPECT_TRUE(!line || line->Bounds.top > heading->Bounds.bottom + 100) << line->Text;
    } else {
      ASSERT_NE(line, nullptr);
      // The line names sourceName, Lamp, and not the heading, Lamp project; the two differ so that
      // a mix-up shows.
      EXPECT_EQ(line->Text, c.line);
      EXPECT_EQ(line->FontSize, 8);
    }
  }
}

} // namespace
} // namespace tsx
