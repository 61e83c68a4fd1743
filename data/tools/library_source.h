#pragma once
// The readable sources of the libraries that ship with the program: libraries, shared drawings
// ("shapes") and one row per item, read from small text files into plain records. Reading checks
// everything the generator relies on, so that a mistyped source fails the build with its file
// and line instead of shipping a library the program refuses.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tsx {

// A source that cannot be used; the message names the file and line.
class ELibrarySourceError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

// One drawing step of a shape. Coordinates are thousandths of an inch, y growing downwards.
struct TShapeStep
{
  enum class TKind : uint8_t { Line, Rect, Ellipse, Text, Pad, Pin, GroupBegin, GroupEnd };
  TKind Kind = TKind::Line;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int16_t Layer = -1;   // -1: the layer the item's kind gives drawings
  int32_t Fill = -1;    // rectangles and ellipses: a brush colour 0x00BBGGRR, -1 clear
  int16_t PenWidth = 0; // width units; 0 is a one-pixel pen
  std::string Text;     // a text's characters; a pin's name
  int16_t TextSize = 8; // points
  // Pads: the number that the PCB pin on it carries.
  int16_t Number = 0;
  uint8_t PadStyle = 0;
  int16_t PadWidth = 0, PadHeight = 0, PadHole = 0;
  uint8_t PadOrientation = 0;
  // Pins: kind 0..6; a named circuit pin takes its number from the item's row, a numbered one
  // (Number above 0) keeps it.
  uint8_t PinKind = 0;
};

struct TShapeSource
{
  std::string Name;
  std::vector<TShapeStep> Steps;
  std::string Where; // file:line of its first line
};

// The library file itself: its header's texts and where the parts bin lists it.
struct TLibrarySource
{
  std::string FileName; // without folder or extension, at most 8 characters
  std::string Title;    // at most 40
  std::string Author;   // at most 40
  std::string Description;
  uint16_t Category = 0; // 0..4
  bool Shown = true;
  std::string Where;
};

// A pin name to number map for one gate of a circuit part.
using TPinNumbers = std::map<std::string, int16_t>;

// One member of a system block's net: a connection pin of the block (its number), the supply (the
// circuit item's supply pin, the PCB item's supply pads), or pin Pin of the block's Part-th part
// (from 0), which is the pad of that number on the PCB and, where the circuit symbol has one, the
// circuit pin of that number.
struct TBlockNetMember
{
  enum class TKind : uint8_t { Connection, Supply, Part };
  TKind Kind = TKind::Connection;
  int Part = -1;
  int16_t Pin = 0;
  std::string Text; // as written
};

// Pins a block's wiring joins, written "net NAME MEMBER,MEMBER,..." under the block.
struct TBlockNet
{
  std::string Name;
  std::vector<TBlockNetMember> Members;
  std::string Where;
};

struct TItemSource
{
  // A PCB footprint, a circuit-diagram part (one symbol per gate) or a system block (a group of
  // parts and connection pins, made both as a circuit item and as a PCB item).
  enum class TKind : uint8_t { Footprint, Part, Block };
  TKind Kind = TKind::Footprint;
  std::string Library; // file name of its library
  std::string Title;   // the item's name in the index, at most 32
  std::string Description;
  std::string Shape;
  // The symbol's fields.
  std::string SymbolId;
  std::string MakePcbSymbol;
  std::string SymbolName;
  std::string Prefix;
  std::string Value;
  std::string Supplier, StockCode, Notes;
  int32_t UnitCost = 0;
  uint8_t BomMode = 2;
  uint8_t PcbRotation = 0;
  // Parts: one entry per gate; a single entry is a component of one gate (Gate 0).
  std::vector<TPinNumbers> Gates;
  // Blocks: width in thou, number of connection pins, the parts as (prefix, PCB symbol ID), and
  // whether only the PCB library gets it.
  int Width = 0;
  int PinCount = 0;
  std::vector<std::pair<std::string, std::string>> Parts;
  bool PcbOnly = false;
  std::vector<TBlockNet> Nets;
  // The circuit item's wiring grid (thou): 100, or 50 for a block too crowded for the 0.1" one;
  // 0 tries the 0.1" grid first.
  int WiringGrid = 0;
  std::string Where;
};

struct TLibrarySet
{
  std::vector<TLibrarySource> Libraries;
  std::map<std::string, TShapeSource> Shapes;
  std::vector<TItemSource> Items;
  // The two libraries that receive the system blocks (circuit parts, PCB parts).
  std::string BlockCircuitLibrary, BlockPcbLibrary;

  const TLibrarySource* FindLibrary(const std::string& fileName) const;
  const TShapeSource* FindShape(const std::string& name) const;
  // The first footprint with the symbol ID, compared without regard to case; nil when none.
  const TItemSource* FindFootprint(const std::string& symbolId) const;
  // The first part whose Make PCB symbol is the ID, without regard to case; nil when none.
  const TItemSource* FindPartFor(const std::string& symbolId) const;
};

// Reads one source text into the set; fileName names it in messages. Throws
// ELibrarySourceError at the first line it cannot use.
void ParseLibrarySource(const std::string& text, const std::string& fileName, TLibrarySet& set);
// Checks what only the whole set can show: known libraries and shapes, at most 100 items and
// unique titles per library, every part's pins numbered and its footprint present with a pad
// for each pin number, every block's parts known and each pin its nets name a pad of the part's
// footprint. Throws ELibrarySourceError.
void CheckLibrarySet(const TLibrarySet& set);

// The pad numbers a shape gives, in drawing order (nested shapes included).
std::vector<int16_t> ShapePadNumbers(const TLibrarySet& set, const TShapeSource& shape);
// The names of a shape's named circuit pins.
std::vector<std::string> ShapePinNames(const TShapeSource& shape);

} // namespace tsx
