// The readable sources of the shipped libraries: what a statement gives, and the mistakes that
// must stop the build with their file and line rather than ship a broken library.
#include "data/tools/library_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tsx {
namespace {

// Feeds short library texts to the parser and checks either the records that come back or the
// message of the error thrown. Parsed runs the parser alone, while ErrorOf runs CheckLibrarySet
// after it, so a text can be refused at either stage. Larger cases build on Header and append
// their own statements. Line numbers in messages and in Where count from the start of the joined
// text, so a line added to Header moves them.
TLibrarySet Parsed(const std::string& text)
{
  TLibrarySet set;
  ParseLibrarySource(text, "test.txt", set);
  return set;
}

// The error's message, or empty when the text was accepted (parsing and the set's checks).
std::string ErrorOf(const std::string& text)
{
  try {
    TLibrarySet set;
    ParseLibrarySource(text, "test.txt", set);
    CheckLibrarySet(set);
  } catch (const ELibrarySourceError& e) {
    return e.what();
  }
  return {};
}

// The text ends with PCB as the current library, so a footprint appended to it lands there, and
// the tests add "in CCT" before their parts. Its footprint becomes Items[0].
const char* const Header = "library PCB category=1 title=\"Footprints\"\n"
                           "library CCT category=2 title=\"Parts\"\n"
                           "shape two\n  pad 1 0 0\n  pad 2 100 0\nend\n"
                           "shape res\n  line 0 0 400 0\n  pin A 0 0\n  pin B 400 0\nend\n"
                           "in PCB\nfootprint RES:4 shape=two name=\"Resistor\"\n";

TEST(ShippedSource, StatementsGiveTheirRecords)
{
  const TLibrarySet set =
      Parsed(std::string(Header) +
             "in CCT\npart \"Resistor\" shape=res pcb=RES:4 pins=A:1,B:2 prefix=R value=4K7 "
             "description=\"A \\\"quoted\\\" text\" cost=12 bom=3\n");
  ASSERT_EQ(set.Libraries.size(), 2u);
  EXPECT_EQ(set.Libraries[0].FileName, "PCB");
  EXPECT_EQ(set.Libraries[0].Category, 1);
  EXPECT_EQ(set.Libraries[0].Author, "Tessarix");
  ASSERT_EQ(set.Items.size(), 2u);
  const TItemSource& part = set.Items[1];
  EXPECT_EQ(part.Kind, TItemSource::TKind::Part);
  EXPECT_EQ(part.Library, "CCT");
  EXPECT_EQ(part.Title, "Resistor");
  EXPECT_EQ(part.SymbolId, "::RES:4"); // a circuit symbol names its footprint after "::"
  EXPECT_EQ(part.MakePcbSymbol, "RES:4");
  EXPECT_EQ(part.Description, "A \"quoted\" text");
  EXPECT_EQ(part.UnitCost, 12);
  EXPECT_EQ(part.BomMode, 3);
  ASSERT_EQ(part.Gates.size(), 1u);
  EXPECT_EQ(part.Gates[0].at("A"), 1);
  EXPECT_EQ(part.Gates[0].at("B"), 2);
  EXPECT_EQ(part.Where, "test.txt:15");
  // Look-ups ignore case, as symbol IDs do everywhere.
  EXPECT_EQ(set.FindFootprint("res:4"), &set.Items[0]);
  // The part is found through the footprint ID in its MakePcbSymbol. Comparing addresses shows
  // that the look-up returns the set's own record.
  EXPECT_EQ(set.FindPartFor("Res:4"), &set.Items[1]);
}

// Pin 1 at the origin and square, the first row to the right, the second back along the other
// side: anticlockwise seen from the component side, as every DIL package is numbered.
TEST(ShippedSource, DilPackagesAreNumberedAnticlockwise)
{
  // The pads statement comes first because it sets width and hole for the pads that dil then
  // makes. Eight pins give 4 in a row, and span=300 is the distance between the rows.
  const TLibrarySet set = Parsed("shape d\n  pads w=60 hole=30\n  dil 8 span=300\nend\n");
  std::vector<TShapeStep> pads;
  for (const TShapeStep& s : set.FindShape("d")->Steps)
    if (s.Kind == TShapeStep::TKind::Pad) pads.push_back(s);
  ASSERT_EQ(pads.size(), 8u);
  // The columns are pad number, X and Y. Pad 4 ends the first row at X 300, pad 5 sits opposite
  // it, and pad 8 ends opposite pad 1.
  const int expected[8][3] = {{1, 0, 0},      {2, 100, 0},    {3, 200, 0},    {4, 300, 0},
                              {5, 300, -300}, {6, 200, -300}, {7, 100, -300}, {8, 0, -300}};
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pads[i].Number, expected[i][0]);
    EXPECT_EQ(pads[i].X1, expected[i][1]);
    EXPECT_EQ(pads[i].Y1, expected[i][2]);
    EXPECT_EQ(pads[i].PadStyle, i == 0 ? 1 : 0);
    EXPECT_EQ(pads[i].PadWidth, 60);
    EXPECT_EQ(pads[i].PadHole, 30);
  }
}

TEST(ShippedSource, RowsUseAndBoxesExpand)
{
  // padrow takes the first number, the count, the start and the distance to the next pad, so 16 3
  // 0 0 100 0 with step=-1 gives pads 16, 15 and 14 at X 0, 100 and 200.
  const TLibrarySet set = Parsed("shape a\n  padrow 16 3 0 0 100 0 step=-1\nend\n"
                                 "shape b\n  use a 50 -50\n  line 0 0 1 1\nend\n"
                                 "shape c\n  box width=400 left=D,CLK right=Q top=VDD\nend\n");
  const std::vector<int16_t> numbers = ShapePadNumbers(set, *set.FindShape("a"));
  EXPECT_EQ(numbers, (std::vector<int16_t>{16, 15, 14}));
  const TShapeSource& b = *set.FindShape("b");
  // The use statement puts a's three pads into b as steps, and the line makes the fourth. Index 2
  // is the third pad, moved: X 200 + 50 = 250, Y 0 - 50 = -50.
  ASSERT_EQ(b.Steps.size(), 4u);
  EXPECT_EQ(b.Steps[2].X1, 250);
  EXPECT_EQ(b.Steps[2].Y1, -50);
  const TShapeSource& c = *set.FindShape("c");
  EXPECT_EQ(ShapePinNames(c), (std::vector<std::string>{"D", "CLK", "Q", "VDD"}));
  for (const TShapeStep& s : c.Steps) {
    if (s.Kind != TShapeStep::TKind::Pin) continue;
    SCOPED_TRACE(s.Text);
    EXPECT_EQ(s.PinKind, s.Text == "VDD" ? 5 : 2); // supplies are power pins
    // A negative multiple of 100 also leaves remainder 0, so pins on either side of the origin
    // pass.
    EXPECT_EQ(s.X1 % 100, 0);                      // on the 0.1" grid
    EXPECT_EQ(s.Y1 % 100, 0);
  }
}

TEST(ShippedSource, MistakesNameTheirLine)
{
  const std::string h = Header;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"frobnicate\n", "test.txt:1: unknown statement 'frobnicate'"},
      {"shape s\n  line 0 0 1\nend\n", "test.txt:2: line takes 4 values, not 3"},
      {"shape s\n  line 0 0 1 x\nend\n", "a coordinate must be a number"},
      {"shape s\n  pad 100 0 0\nend\n", "a pad number must be a number from 1 to 99"},
      {"shape s\n  pad 1 0 0 colour=3\nend\n", "unknown option 'colour'"},
      {"shape s\n  pad 1 0 0 style=oval\nend\n", "pad style must be round"},
      {"shape s\n  rect 0 0 1 1 fill=12345\nend\n", "six hexadecimal digits"},
      {"shape s\n  dil 7\nend\n", "an even pin count"},
      {"shape s\n  group\n  line 0 0 1 1\nend\n", "'end' inside a group"},
      {"shape s\n  line 0 0 1 1\n", "test.txt:1: shape 's' has no 'end'"},
      {"shape s\n  text 0 0 \"open\n", "a quoted text is not closed"},
      {"shape s\n  use nowhere 0 0\nend\n", "shape 'nowhere' is not defined before"},
      {"library TOOLONGNAME title=x\n", "1 to 8 letters and digits"},
      {"library L\n", "library needs a title"},
      {"library L title=x category=7\n", "'category' must be a number from 0 to 4"},
      {"footprint X:1 shape=s\n", "an item before any 'in <library>'"},
      {h + "footprint res:4 shape=two\n", "footprint 'res:4' twice"},
      {h + "footprint ::X shape=two\n", "cannot begin with '::'"},
      {h + "footprint X:1 shape=missing\n", "shape 'missing' is not defined"},
      {h + "footprint X:1 shape=two description=\"" + std::string(33, 'd') + "\"\n",
       "'description' is longer than 32 characters"},
      {h + "in NOWHERE\nfootprint X:1 shape=two\n", "library 'NOWHERE' is not declared"},
      {h + "in CCT\npart \"R\" shape=res pcb=RES:9 pins=A:1,B:2\n", "no footprint 'RES:9'"},
      {h + "in CCT\npart \"R\" shape=res pcb=RES:4 pins=A:1\n", "pin 'B' has no number"},
      {h + "in CCT\npart \"R\" shape=res pcb=RES:4 pins=A:1,B:1\n", "pin number 1 twice"},
      {h + "in CCT\npart \"R\" shape=res pcb=RES:4 pins=A:1,B:2,C:3\n",
       "shape 'res' has no pin 'C'"},
      // A pin whose footprint has no pad of that number would leave Make PCB's connection out.
      {h + "in CCT\npart \"R\" shape=res pcb=RES:4 pins=A:1,B:3\n",
       "footprint 'RES:4' has no pad 3 for pin 3"},
      {h + "in CCT\npart \"R\" shape=res pcb=RES:4 pins=A:1,B:2\n"
           "part \"R\" shape=res pcb=RES:4 pins=A:1,B:2\n",
       "a second item 'R' in library 'CCT'"},
      {"shape s\n  pad 1 0 0\n  pad 1 100 0\nend\nlibrary P title=x\nin P\n"
       "footprint A:1 shape=s\n",
       "footprint 'A:1' has pad 1 twice"},
      {"blocks circuit=C pcb=P\nlibrary C title=x\nlibrary P title=x\n"
       "block Input.Power width=1000 parts=TB:CON:NONE\n",
       "no footprint 'CON:NONE' for a block part"},
      {"block Input.Power width=1000\n", "a block before 'blocks"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    const std::string error = ErrorOf(text);
    // An accepted text gives an empty error, in which no message is found, so it fails here too.
    EXPECT_NE(error.find(message), std::string::npos) << error;
    // With position 0, rfind can match at the start alone, so the message must begin with the file
    // name.
    EXPECT_EQ(error.rfind("test.txt:", 0), 0u) << error;
  }
}

// The gates of a package share its supply pins, and nothing else: a power pin of the same name
// may carry one number in every gate, a signal pin or a differently named power pin may not.
TEST(ShippedSource, GatesShareOnlyTheirPackagesSupplyPins)
{
  // IC:6 is declared before "in CCT" so that it goes into PCB. Its six pads cover the numbers used
  // in the cases, which keeps the missing pad error out of the way.
  const std::string h = std::string(Header) +
                        "shape six\n  padrow 1 6 0 0 100 0\nend\n"
                        "footprint IC:6 shape=six\n"
                        "shape amp\n  pin IN 0 0 kind=in\n  pin OUT 400 0 kind=out\n"
                        "  pin V+ 200 -200 kind=power\n  pin VCC 200 200 kind=power\nend\n"
                        "in CCT\n";
  // In the swapped case the second gate's V+:6 meets the first gate's VCC:6; both are power pins,
  // but their names differ, so 6 is refused. The last case has a single gate, within which even
  // two supplies may not have the same number.
  const struct
  {
    const char* name;
    const char* gates;
    const char* error; // empty: accepted
  } cases[] = {
      {"supplies shared, signals apart", "gate=IN:1,OUT:2,V+:5,VCC:6 gate=IN:3,OUT:4,V+:5,VCC:6",
       ""},
      {"a signal shared", "gate=IN:1,OUT:2,V+:5,VCC:6 gate=IN:1,OUT:4,V+:5,VCC:6",
       "pin number 1 twice"},
      {"a supply on another gate's signal", "gate=IN:1,OUT:2,V+:5,VCC:6 gate=IN:3,OUT:4,V+:1,VCC:6",
       "pin number 1 twice"},
      {"supplies swapped between gates", "gate=IN:1,OUT:2,V+:5,VCC:6 gate=IN:3,OUT:4,V+:6,VCC:5",
       "pin number 6 twice"},
      {"two supplies of one number", "gate=IN:1,OUT:2,V+:5,VCC:5", "pin number 5 twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = ErrorOf(h + "part \"Amp\" shape=amp pcb=IC:6 " + c.gates + "\n");
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
}

// A block's nets name its connection pins, its supply and its parts' pins by prefix and place;
// each member once, each part pin a pad of the part's footprint, and a wired block passes the
// chain (pins 1 and 2) and the supply on.
TEST(ShippedSource, BlockNetsNameTheBlocksPinsOnce)
{
  // The text ends with the block, so nets added next belong to it. pins=3 allows P1 to P3, and the
  // two parts with prefix R become R1 and R2.
  const std::string h = std::string(Header) +
                        "blocks circuit=CCT pcb=PCB\nin CCT\n"
                        "part \"Resistor\" shape=res pcb=RES:4 pins=A:1,B:2\n"
                        "block B.One width=1000 pins=3 parts=R:RES:4,R:RES:4\n";
  // These nets meet the rule for the chain and the supply, and they use up R1.1 and R2.2. R1.2,
  // R2.1 and P3 stay free for a third net.
  const std::string chain = "  net 0V P1,P2,R1.1\n  net +V V,R2.2\n";
  const TLibrarySet set = Parsed(h + chain + "  net S R1.2,R2.1,P3\n");
  ASSERT_NO_THROW(CheckLibrarySet(set));
  const TItemSource& block = set.Items.back();
  ASSERT_EQ(block.Nets.size(), 3u);
  const TBlockNet& s = block.Nets[2];
  EXPECT_EQ(s.Name, "S");
  ASSERT_EQ(s.Members.size(), 3u);
  // R2.1 is split into a part index that counts from 0 and the pin number as written.
  EXPECT_EQ(s.Members[1].Kind, TBlockNetMember::TKind::Part);
  EXPECT_EQ(s.Members[1].Part, 1) << "R2 is the second part whose prefix is R";
  EXPECT_EQ(s.Members[1].Pin, 1);
  EXPECT_EQ(s.Members[2].Kind, TBlockNetMember::TKind::Connection);
  EXPECT_EQ(s.Members[2].Pin, 3);
  EXPECT_EQ(block.Nets[1].Members[0].Kind, TBlockNetMember::TKind::Supply);

  // Cases with chain start from two valid nets and fail on the third; the two that replace it
  // leave out P2 and V in turn. A net after a footprint is refused although a block came earlier
  // in the text.
  const struct
  {
    std::string text;
    const char* error;
  } cases[] = {
      {h + chain + "  net S R3.1,P3\n", "block 'B.One' has no part R3"},
      {h + chain + "  net S R1.2,P4\n", "a connection pin must be a number from 1 to 3"},
      {h + chain + "  net S R2.1,R2.1\n", "'R2.1' is in a net already"},
      {h + chain + "  net S R1.1,P3\n", "'R1.1' is in a net already"},
      {h + chain + "  net S P3\n", "a net joins two members or more"},
      {h + chain + "  net S X3,P3\n", "a net member is Pn, V or PREFIXn.PIN"},
      {h + chain + "  net +V R1.2,P3\n", "net '+V' twice"},
      // The footprint has pads 1 and 2 only.
      {h + chain + "  net S R1.2,R2.3\n", "footprint 'RES:4' has no pad 3"},
      {h + "  net 0V P1,R1.1\n  net +V V,R2.2\n", "joins P1 with P2 and names V"},
      {h + "  net 0V P1,P2,R1.1\n", "joins P1 with P2 and names V"},
      {std::string(Header) + "net S P1,P2\n", "a net belongs under its block"},
      {h + "footprint X:1 shape=two\n  net S P1,P2\n", "a net belongs under its block"},
      {std::string(Header) + "blocks circuit=CCT pcb=PCB\nblock B.Two width=1000 grid=70\n",
       "wiring grid is 100 or 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string error = ErrorOf(c.text);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(ShippedSource, ALibraryHoldsAtMostAHundredItems)
{
  // One pad per footprint is enough to be valid, and the number in each ID keeps duplicates from
  // being reported before the count is.
  std::string text = "library P title=x\nshape s\n  pad 1 0 0\nend\nin P\n";
  for (int i = 1; i <= 100; ++i)
    text += "footprint X:" + std::to_string(i) + " shape=s\n";
  EXPECT_EQ(ErrorOf(text), "");
  EXPECT_NE(ErrorOf(text + "footprint X:101 shape=s\n").find("more than 100 items"),
            std::string::npos);
}

} // namespace
} // namespace tsx
