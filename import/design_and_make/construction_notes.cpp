/*
 * Writes a design's assembly notes as text and line objects down a column. AddConstructionNotes
 * walks the file's blocks in order and sets CurrentBlock, and the block's kind picks the
 * sentences, into which Id puts the labels of that block's own symbols. The writing methods come
 * down to AddNoteText, AddNoteRule and AddNoteGap, which move Y down and then let WrapNoteColumn
 * decide on a new column. The symbols must be placed and numbered, and the writer's Document,
 * Layout and position set, before the notes are written, since labels are copied into the texts as
 * they read at that moment.
 */
#include "import/design_and_make/construction_notes.h"

#include "drawing/shapes/line_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "import/exchange/zqx_block.h"
#include "import/exchange/zqx_file.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_layers.h"

#include <cstdint>
#include <memory>

namespace tsx {

namespace {

constexpr const char* NoteFontName = "Arial";
constexpr int NoteSize = 8, NoteHeadingSize = 10;
constexpr int NoteIndent = 110;
// Added to Y, so larger is further down. A heading takes 200 above its rule, 35 below the rule and
// 20 under its text, 255 in total besides the height of the text itself.
constexpr int NoteGap = 20, NoteHeadingGap = 200, NoteRuleGap = 35;
// A text's next line starts this much above the bottom of its bounds.
constexpr int NoteLineOverlap = 15;
constexpr TColor NoteColour = 0x00000000;
// Taller than any note line, the heading's 16 points included.
constexpr int NoteMaxLineHeight = 400;

// The number n counts the block's IC symbols from 0, in the order they were added to the block; it
// is not the number shown on the label.
std::string PinOneAt(const TNotesWriter& w, int n, const char* where)
{
  return "Make sure pin 1 of " + w.Id("IC", n) + " is placed at the " + where + ".";
}

void PinOneTopLeft(TNotesWriter& w, int n)
{
  w.AddNoteParagraph(PinOneAt(w, n, "top left"));
}
void PinOneBottomLeft(TNotesWriter& w)
{
  w.AddNoteParagraph(PinOneAt(w, 0, "bottom left"));
}
void PinOneBottomRight(TNotesWriter& w)
{
  w.AddNoteParagraph(PinOneAt(w, 0, "bottom right"));
}
void FlatSide(TNotesWriter& w)
{
  w.AddNoteParagraph("Make sure that the flat side of switch " + w.Id("SW", 0) +
                     " is on the right.");
}
void Gap(TNotesWriter& w)
{
  w.AddNoteGap(NoteGap);
}

// An output wired through the driver block before it names the driver's terminal block.
void DriverOutput(TNotesWriter& w, const TZQXFile& file, int index, const std::string& text)
{
  const TZQXBlock* before = file.Block(index - 1);
  // Kinds 43 to 45 are the transistor, Darlington and transducer drivers. After any other block,
  // or with none before it, the output gets no note.
  if (!before || before->Kind < 43 || before->Kind > 45) return;
  // Id would search the output's own symbols, as CurrentBlock is still the output block, so the
  // label is looked up in the driver block directly.
  w.AddNoteParagraph(text + BlockSymbolId(*before, "TB", 0) + ".");
}

// The index must be that of an existing block, and CurrentBlock must already be the same block:
// the kind is read from the file but the labels come through Id. DriverOutput needs the index to
// reach the neighbour.
void BlockNotes(TNotesWriter& w, const TZQXFile& file, int index)
{
  const TZQXBlock& b = *file.Block(index);
  const std::string V = std::to_string(file.SupplyVoltage);
  switch (b.Kind) {
  case 1: // Input.Power
    w.AddNoteLine("Connect " + w.Id("TB", 0) + " to a " + V + "V power source or battery.");
    w.AddNoteBullet("Attach wires to the power supply or battery connector");
    w.AddNoteIndented("(red for positive). The positive side of the power supply is");
    w.AddNoteIndented("connected to the upper terminal of " + w.Id("TB", 0) + ".");
    w.AddNoteBullet("The band on diode " + w.Id("D", 0) + " should be at the top.");
    // Lines and bullets leave no space beneath them, while a paragraph adds its own, so a case
    // that ends on a bullet closes with Gap to set the next block's notes apart.
    Gap(w);
    break;
  case 2: // Input.PowerDual
    w.AddNoteLine("Connect " + w.Id("TB", 0) + " and " + w.Id("TB", 1) +
                  " to TWO seperate power sources or batteries.");
    w.AddNoteBullet("Attach wires to the power supplies or battery connectors");
    w.AddNoteIndented("(red for positive). The positive side of the power supplies are ");
    w.AddNoteIndented("connected to the upper terminals of " + w.Id("TB", 0) + " and " +
                      w.Id("TB", 1) + ".");
    Gap(w);
    break;
  case 3: // Input.Pulse
    PinOneTopLeft(w, 0);
    w.AddNoteLine("Capacitor " + w.Id("C", 0) + " determines the pulse time period.");
    // C is a number of microfarads: 100 gives 0.044 x 100 = 4.4 seconds. The literal in the next
    // call is split so that the F is not read as part of the hex escape.
    w.AddNoteBullet("The time period is 0.044C seconds (where C is the ");
    w.AddNoteIndented("capacitance in \xB5"
                      "F) when " +
                      w.Id("VR", 0) + " is on its maximum setting.");
    w.AddNoteBullet("The negative side of " + w.Id("C", 0) + " should be at the bottom.");
    Gap(w);
    break;
  case 4: // Input.Voltage
    w.AddNoteLine("Connect a 10K rotary potentiometer to " + w.Id("TB", 0) + " and " +
                  w.Id("TB", 1) + ".");
    w.AddNoteBullet("The middle wire should connect to the lower terminal of " + w.Id("TB", 0) +
                    ".");
    w.AddNoteBullet("The upper terminal of " + w.Id("TB", 1) + " is not used.");
    Gap(w);
    break;
  case 5:
  case 6: // Input.LightRemote, Input.LightRemoteInverted
    w.AddNoteParagraph("Solder 2 wires to an LDR sensor and attach these to " + w.Id("TB", 0) +
                       ".");
    break;
  case 7:
  case 8: // Input.MagnetRemote, Input.MagnetRemoteInverted
    w.AddNoteParagraph("Solder 2 wires to a reed switch and attach these to " + w.Id("TB", 0) +
                       ".");
    break;
  case 9:
  case 10: // Input.MoistureRemote, Input.MoistureRemoteInverted
    w.AddNoteLine("Connect 2 wires from a moisture probe and attach to " + w.Id("TB", 0) + ".");
    w.AddNoteBullet("The moisture probe is a sensor. It does not form part of the");
    w.AddNoteIndented("main printed circuit and should be constructed separately.");
    Gap(w);
    break;
  case 11: // Input.Sound
    w.AddNoteParagraph("Connect a microphone insert across " + w.Id("TB", 0) + ".");
    w.AddNoteLine("The negative side of " + w.Id("C", 0) + " should be on the left.");
    Gap(w);
    PinOneBottomRight(w);
    Gap(w);
    break;
  case 12: // Input.Switch
    FlatSide(w);
    break;
  case 13: // Input.SwitchDebounced
    PinOneBottomRight(w);
    FlatSide(w);
    break;
  case 14:
  case 15: // Input.SwitchRemote, Input.SwitchRemoteInverted
    w.AddNoteParagraph("Solder 2 wires to a push switch and attach these to " + w.Id("TB", 0) +
                       ".");
    break;
  case 16:
  case 17: // Input.TemperatureRemote, Input.TemperatureRemoteInverted
    w.AddNoteLine("Solder 2 wires to a thermistor and attach these to " + w.Id("TB", 0) + ".");
    w.AddNoteBullet("The thermistor should be either a 4.7K or 5K NTC.");
    Gap(w);
    break;
  case 18:
  case 19: // Input.TiltRemote, Input.TiltRemoteInverted
    w.AddNoteLine("Solder 2 wires to a tilt switch and attach these to " + w.Id("TB", 0) + ".");
    w.AddNoteBullet("WARNING: A tilt switch contains mercury. Do not puncture");
    w.AddNoteIndented("or heat the tilt switch.");
    Gap(w);
    break;
  case 20:
  case 21:
  case 23:
  case 26:
  case 30:
  case 31:
  case 32:
  case 33:
  case 34:
  case 35:
  case 37:
  case 38:
  case 39:
  case 40:
  case 41:
  case 42:
    // The gates, the comparator, the inverter and the four amplifiers.
    PinOneTopLeft(w, 0);
    break;
  case 22: // Process.Astable
    PinOneBottomRight(w);
    w.AddNoteParagraph("The negative side of " + w.Id("C", 0) + " should be at the bottom.");
    break;
  case 24: // Process.Counter
    PinOneBottomRight(w);
    PinOneTopLeft(w, 1);
    break;
  case 25: // Process.Delay
    PinOneTopLeft(w, 0);
    // One sentence over two rows: the line half adds no gap, so the rest follows directly beneath
    // it, and the paragraph half adds the space after.
    w.AddNoteLine("Make sure that the collector (c) of transistor " + w.Id("Q", 0) +
                  " is on the right");
    w.AddNoteParagraph("and the emitter (e) is on the left.");
    w.AddNoteLine("The negative side of " + w.Id("C", 0) + " should be at the bottom.");
    break;
  case 27: // Process.LatchNegative
    PinOneTopLeft(w, 0);
    FlatSide(w);
    break;
  case 28: // Process.LatchPositive
    FlatSide(w);
    PinOneTopLeft(w, 0);
    break;
  case 29: // Process.Monostable
    PinOneTopLeft(w, 0);
    w.AddNoteParagraph("The negative side of " + w.Id("C", 0) + " should be at the bottom.");
    break;
  case 36: // Process.SchmittInverter
    PinOneBottomRight(w);
    break;
  case 43: // Driver.Transistor
    w.AddNoteLine("Make sure that the collector (c) of transistor " + w.Id("Q", 0) +
                  " is at the top");
    w.AddNoteParagraph("and the emitter (e) is at the bottom.");
    w.AddNoteParagraph("Wires can be connected from " + w.Id("TB", 0) + " to an output device.");
    break;
  case 44: // Driver.Darlington
    w.AddNoteParagraph("Wires can be connected from " + w.Id("TB", 0) + " to an output device.");
    w.AddNoteLine("Diode " + w.Id("D", 0) + " is only needed if the Darlington load is inductive.");
    w.AddNoteBullet("Inductive loads include motors, relays and solenoids.");
    w.AddNoteBullet("The band on " + w.Id("D", 0) + " should be at the top.");
    Gap(w);
    w.AddNoteLine("Make sure that the collector (c) of Darlington " + w.Id("Q", 0) +
                  " is at the top");
    w.AddNoteParagraph("and the emitter (e) is at the bottom.");
    break;
  case 45: // Driver.Transducer
    w.AddNoteParagraph("Wires can be connected from " + w.Id("TB", 0) + " to an output device.");
    w.AddNoteLine("Diode " + w.Id("D", 0) + " is only needed if the Transducer load is inductive.");
    w.AddNoteBullet("Inductive loads include motors, relays and solenoids.");
    w.AddNoteBullet("The band on " + w.Id("D", 0) + " should be at the top.");
    Gap(w);
    w.AddNoteLine("Make sure that the drain (d) of Transducer " + w.Id("Q", 0) +
                  " is on the right");
    w.AddNoteParagraph("and the source (s) is on the left.");
    break;
  case 46: // Output.Bulb
    DriverOutput(w, file, index, "Solder 2 wires to a bulb and attach these to ");
    break;
  case 47: // Output.Buzzer
    w.AddNoteParagraph("The positive terminal on buzzer " + w.Id("BZ", 0) +
                       " should be on the right.");
    break;
  case 48:
  case 49:
  case 50: // the LEDs
    w.AddNoteLine("The flat edge of LED " + w.Id("IN", 0) + " should be at the bottom.");
    Gap(w);
    break;
  case 51: // Output.Motor
    DriverOutput(w, file, index, "Solder 2 wires to a DC motor and attach these to ");
    break;
  case 52: // Output.Relay
    // The three terminal blocks are told apart only by their order among the block's symbols: 1 is
    // the common contact, 0 is joined to it while the coil is on and 2 while it is off. A library
    // part with its terminal blocks in another order would make these sentences name the wrong
    // ones.
    w.AddNoteLine("Connect wires to relay " + w.Id("RL", 0) + " via terminal blocks " +
                  w.Id("TB", 0) + ", " + w.Id("TB", 1) + " and " + w.Id("TB", 2) + ".");
    w.AddNoteBullet("Terminal block " + w.Id("TB", 1) + " is the common relay connection.");
    w.AddNoteBullet("When the relay coil is off,  " + w.Id("TB", 1) + " is connected to " +
                    w.Id("TB", 2) + ".");
    w.AddNoteBullet("When the relay coil is on,  " + w.Id("TB", 1) + " is connected to " +
                    w.Id("TB", 0) + ".");
    w.AddNoteBullet("To use the relay as an on/off switch, " + w.Id("TB", 2) + " is not needed.");
    w.AddNoteBullet("Make sure pin 1 of " + w.Id("RL", 0) + " is placed at the top left.");
    Gap(w);
    break;
  case 53: // Output.Segment
    w.AddNoteParagraph("The decimal point should be at the bottom right of display " +
                       w.Id("IN", 0) + ".");
    PinOneBottomLeft(w);
    break;
  case 54: // Output.Solenoid
    DriverOutput(w, file, index, "Solder 2 wires to a solenoid and attach these to ");
    break;
  case 56:
  case 57: // Input.LatchRemote, Input.LatchRemoteInverted
    w.AddNoteParagraph("Solder 2 wires to an SPST switch and attach these to " + w.Id("TB", 0) +
                       ".");
    break;
  default: // Layout.Spacer, an empty block and kinds without a name
    break;
  }
}

// Uses no labels, so it can run with CurrentBlock null and for a file that asks for no
// construction notes.
void HintsAndTips(TNotesWriter& w)
{
  w.AddNoteHeading("Hints and tips");
  Gap(w);
  w.AddNoteLine("Use the Real World view to help when building your circuit:");
  w.AddNoteBullet("The view shows where components need to be mounted.");
  w.AddNoteBullet("Refer to the view to get the colour codes for each resistor.");
  Gap(w);
  w.AddNoteParagraph("If there is a fault check all wiring, track and solder joints.");
  w.AddNoteParagraph("Always use safety equipment to protect eyes, skin and clothes.");
  w.AddNoteParagraph("Handle all chemicals with caution, use the protection provided.");
  w.AddNoteParagraph("Always handle a soldering iron with care.");
  Gap(w);
  Gap(w);
  Gap(w);
  w.AddNoteParagraph("Think safety first!");
}

} // namespace

// The count goes down only on a matching symbol, because the prefix test stands before n-- in the
// condition. With symbols R, C, R and n = 1, the first R takes n to 0, C leaves it alone and the
// second R is returned. Null entries are passed over, and a negative n finds nothing.
TAfxSymbolObj* FindBlockSymbol(const TZQXBlock& block, const std::string& prefix, int n)
{
  for (int i = 0; i < block.SymbolCount(); ++i) {
    TAfxSymbolObj* s = block.Symbol(i);
    if (s && s->Prefix == prefix && n-- == 0) return s;
  }
  return nullptr;
}

// The label is read when called and copied into the note, so a later renumbering would not reach
// notes already written.
std::string BlockSymbolId(const TZQXBlock& block, const std::string& prefix, int n)
{
  const TAfxSymbolObj* s = FindBlockSymbol(block, prefix, n);
  return s ? SymbolLabelText(IdentifierSlot, *s) : std::string();
}

std::string TNotesWriter::Id(const std::string& prefix, int n) const
{
  return CurrentBlock ? BlockSymbolId(*CurrentBlock, prefix, n) : std::string();
}

// Tests the space a note may need before it is made, taking 400 as the height since the real one
// is not measured yet. Y = 32367 still fits, as 32367 + 400 is 32767, the largest 16-bit
// co-ordinate; 32368 does not.
bool TNotesWriter::Fits(int width) const
{
  return X >= INT16_MIN && Y >= INT16_MIN && X + width <= INT16_MAX &&
         Y + NoteMaxLineHeight <= INT16_MAX;
}

void TNotesWriter::AddNoteText(const std::string& text, int size, uint8_t style, int indent)
{
  // A note left out here also leaves Y where it was. The text's width is unknown at this point, so
  // the length of a rule stands for it, plus the indent.
  if (!Document || !Fits(indent + NoteRuleLength)) return;
  auto made = std::make_unique<TAfxTextObj>();
  const int left = X + indent;
  // The bounds start as one unit square at the note's top left corner; UpdateBounds below gives
  // them their real size.
  made->CreateText({left, Y, left + 1, Y + 1}, text);
  made->FontName = NoteFontName;
  made->FontSize = int16_t(size);
  made->FontStyle = style;
  made->TextColour = NoteColour;
  // The document owns the text after AddObject, so the plain pointer must be taken before the
  // move.
  TAfxTextObj* t = made.get();
  Document->AddObject(std::move(made));
  t->Layer = CircuitLayer;
  // The bounds must be up to date before Y moves, because the next row is derived from their
  // height: a text 140 high moves Y by 125.
  t->UpdateLineCache();
  t->UpdateBounds();
  LastText = t;
  Y += t->Bounds.Height() - NoteLineOverlap;
  WrapNoteColumn();
}

void TNotesWriter::AddNoteLine(const std::string& text)
{
  AddNoteText(text, NoteSize, NoteRegular, 0);
}

void TNotesWriter::AddNoteParagraph(const std::string& text)
{
  AddNoteLine(text);
  AddNoteGap(NoteGap);
}

void TNotesWriter::AddNoteIndented(const std::string& text)
{
  AddNoteText(text, NoteSize, NoteRegular, NoteIndent);
}

// Writes two texts on one row. The bullet's own call moves Y down, so Y is put back before the
// text is written: from Y = 1000 a bullet 140 high leads to 1125, then back to 1000, and the text
// ends at 1125 again.
void TNotesWriter::AddNoteBullet(const std::string& text)
{
  // Without this the bullet could start a new column by itself, leaving its text in another column
  // than the bullet. X cannot change while wrapping is off, so restoring Y is enough.
  SuppressWrap = true;
  const int row = Y;
  AddNoteText(std::string(1, NoteBullet), NoteSize, NoteRegular, 0);
  Y = row;
  SuppressWrap = false;
  AddNoteText(text, NoteSize, NoteRegular, NoteIndent);
}

// When the gap itself crosses the column's limit, the next note starts at ColumnTop and the gap is
// not carried over.
void TNotesWriter::AddNoteGap(int n)
{
  Y += n;
  WrapNoteColumn();
}

void TNotesWriter::AddNoteRule()
{
  // Y still moves on below when the rule is not drawn, unlike in AddNoteText, where a note left
  // out takes no space.
  if (Document && Fits(NoteRuleLength)) {
    auto line = std::make_unique<TAfxLineObj>();
    line->CreateLine({X, Y}, {X + NoteRuleLength, Y});
    line->PenColour = NoteColour;
    line->PenWidth = 0;
    line->PenStyle = 0;
    line->Layer = CircuitLayer;
    Document->AddObject(std::move(line));
  }
  Y += NoteRuleGap;
  WrapNoteColumn();
}

// The gap comes first, so a heading near the bottom can move to the next column before its rule is
// drawn.
void TNotesWriter::AddNoteHeading(const std::string& text)
{
  AddNoteGap(NoteHeadingGap);
  AddNoteRule();
  AddNoteText(text, NoteHeadingSize, NoteBold, 0);
  AddNoteGap(NoteGap);
}

// Runs after Y has moved, so it decides where the next note goes and does not shift the one just
// written. On a page 16000 high the limit is 15500: Y = 15500 stays and 15501 starts a column.
// Columns have no upper count; Fits ends the writing once they reach too far right.
void TNotesWriter::WrapNoteColumn()
{
  if (SuppressWrap || Layout != 0 || !Document) return;
  if (Y > Document->PageSize.y - NotePageBottomGap) {
    // A step of 3400 against a rule of 3000 leaves 400 between columns.
    X += NoteColumnStep;
    Y = ColumnTop;
    ++ColumnCount;
  }
}

// The two sections depend on separate flags, so either can appear without the other. Blocks are
// described in file order, which DriverOutput relies on when it looks at the block before.
void AddConstructionNotes(TNotesWriter& w, const TZQXFile& file)
{
  if (file.Flags & ZqxAddConstructionNotes) {
    w.AddNoteHeading("Construction");
    for (int i = 0; i < file.BlockCount(); ++i) {
      w.CurrentBlock = file.Block(i);
      BlockNotes(w, file, i);
    }
    // Ends the use of the block pointer: from here Id gives empty texts instead of labels of the
    // last block.
    w.CurrentBlock = nullptr;
    // The count is that of the file's links, whether or not both ends of a link could be reached.
    // No links, no sentence.
    if (file.LinkCount() == 1)
      w.AddNoteParagraph("Remember to connect the wire link as shown.");
    else if (file.LinkCount() > 1)
      w.AddNoteParagraph("Remember to connect the " + std::to_string(file.LinkCount()) +
                         " wire links as shown.");
  }
  if (file.Flags & ZqxAddHintsAndTips) HintsAndTips(w);
}

} // namespace tsx
