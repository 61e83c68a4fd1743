/*
 * Reads the text statements that describe component libraries into one TLibrarySet and checks the
 * result. ParseLibrarySource runs a fresh TParser over each text: SplitWords cuts a line into
 * words, a TLine carries them with their place, and the line goes to TopLine or, while a shape is
 * open, to ShapeLine. The parser refuses what can be judged from one line and the statements
 * before it. CheckLibrarySet is for the set once all texts are in, because only then can
 * references between items, shapes and libraries be followed. Errors are thrown as
 * ELibrarySourceError with the file and line in front.
 */
#include "data/tools/library_source.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace tsx {
namespace {

// Lengths are compared with std::string::size, so they count bytes: a character stored in two
// bytes takes two places. A text that is too long is refused, not cut.
constexpr size_t MaxFileNameLength = 8, MaxTitleLength = 40, MaxItemTextLength = 32,
                 MaxSymbolIdLength = 32, MaxSymbolNameLength = 60, MaxPrefixLength = 4,
                 MaxValueLength = 20, MaxDescriptionLength = 255;
// Counted for each library in CheckLibrarySet; a block that goes into two libraries takes a place
// in both.
constexpr size_t MaxLibraryItems = 100;
constexpr int MaxCoordinate = 30000; // thou; a document holds about 35 inches
// Bounds pad numbers, pin numbers and the count of a padrow, so the casts to int16_t lose nothing.
constexpr int16_t MaxPinNumber = 99;
constexpr uint16_t CategoryCount = 5;

// Folds case for comparing library names and symbol IDs; the stored names keep the case they were
// written in.
std::string Upper(std::string s)
{
  // toupper is undefined for a negative char, hence the cast to unsigned char first.
  for (char& c : s)
    c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// One line cut into words: bare words, "quoted texts" (\" and \\ inside), and key=value pairs
// whose value may be quoted.
struct TWord
{
  std::string Key; // empty for a plain word
  // The plain word itself, or the value of a pair, with quotes and escapes already removed.
  std::string Text;
};

// The words of one statement with the place they came from. The readers below share its lookups
// and its Fail, so that an error about any word names the file and line.
class TLine
{
public:
  TLine(std::string where, std::vector<TWord> words)
      : Where(std::move(where)), Words(std::move(words))
  {
  }

  std::string Where;
  std::vector<TWord> Words;

  // Being noreturn, it can end a function that returns a value, as Number and ReadPadStyle do,
  // without a dummy return.
  [[noreturn]] void Fail(const std::string& message) const
  {
    throw ELibrarySourceError(Where + ": " + message);
  }

  // The plain words (positional arguments), the keyword first.
  std::vector<std::string> Plain() const
  {
    // The keyword counts, so a size of 2 means one argument. A quoted empty text is a plain word
    // too and takes a place.
    std::vector<std::string> out;
    for (const TWord& w : Words)
      if (w.Key.empty()) out.push_back(w.Text);
    return out;
  }
  bool Has(const std::string& key) const
  {
    return std::any_of(Words.begin(), Words.end(), [&](const TWord& w) { return w.Key == key; });
  }
  // The first pair with the key wins. The fallback stands only for a missing key: "title=" with
  // nothing after it gives an empty text, not the fallback.
  std::string Get(const std::string& key, const std::string& fallback = "") const
  {
    for (const TWord& w : Words)
      if (w.Key == key) return w.Text;
    return fallback;
  }
  // For an option that may be repeated, such as gate=, in the order written; Get would see only
  // the first.
  std::vector<std::string> GetAll(const std::string& key) const
  {
    std::vector<std::string> out;
    for (const TWord& w : Words)
      if (w.Key == key) out.push_back(w.Text);
    return out;
  }
  // Every key must be one the statement knows: a misspelt option is an error, not a default.
  void AllowKeys(std::initializer_list<const char*> keys) const
  {
    for (const TWord& w : Words) {
      if (w.Key.empty()) continue;
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return w.Key == k; }))
        Fail("unknown option '" + w.Key + "'");
    }
  }
  // The fallback is measured as well, so a default built from another value, such as the "::" form
  // of a part's ID, is held to the same length.
  std::string Text(const std::string& key, size_t maxLength, const std::string& fallback = "") const
  {
    std::string v = Get(key, fallback);
    if (v.size() > maxLength)
      Fail("'" + key + "' is longer than " + std::to_string(maxLength) + " characters");
    return v;
  }
  // Takes the text only when all of it is a number within lo and hi. Every other case ends in the
  // one message at the bottom, whether the text has no digits, has something after them or does
  // not fit a long.
  int Number(const std::string& text, int lo, int hi, const std::string& what) const
  {
    try {
      size_t used = 0;
      // Base 0 lets the text choose its notation: 0x10 is 16 and 010 is octal 8. For "12x" used is
      // 2 while the size is 3, so the text is refused.
      const long v = std::stol(text, &used, 0);
      if (used == text.size() && v >= lo && v <= hi) return int(v);
    } catch (const std::exception&) {
    }
    Fail(what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
         ", not '" + text + "'");
  }
  // The fallback is not held to lo and hi. Callers use that to tell "not given" from a real value,
  // with -1 for layer and 0 for a block's width.
  int Option(const std::string& key, int lo, int hi, int fallback) const
  {
    return Has(key) ? Number(Get(key), lo, hi, "'" + key + "'") : fallback;
  }
};

// Walks the line once with a single index that both the loop and the quoted lambda move on. A line
// that is blank or only a comment gives no words, which Parse skips.
std::vector<TWord> SplitWords(const std::string& line, const std::string& where)
{
  std::vector<TWord> words;
  size_t i = 0;
  // Starts on the opening quote and leaves the index just past the closing one, appending to out.
  // A text cannot run on to the next line, since only this one is in hand.
  const auto quoted = [&](std::string& out) {
    ++i; // opening quote
    while (i < line.size() && line[i] != '"') {
      // Drops the backslash and lets the next line take whatever follows it, so an escaped quote
      // does not end the text.
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      out += line[i++];
    }
    if (i >= line.size()) throw ELibrarySourceError(where + ": a quoted text is not closed");
    ++i;
  };
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // A '#' opens a comment only where a word would begin; inside a word or a quoted text it is an
    // ordinary character, so A#1 stays whole.
    if (line[i] == '#') break;
    TWord w;
    if (line[i] == '"') {
      quoted(w.Text);
    } else {
      std::string token;
      // An '=' ends a bare word and turns it into a key, so a plain word that contains one has to
      // be quoted.
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
             line[i] != '=')
        token += line[i++];
      if (i < line.size() && line[i] == '=') {
        ++i;
        w.Key = token;
        if (w.Key.empty()) throw ELibrarySourceError(where + ": '=' without a name before it");
        if (i < line.size() && line[i] == '"') {
          quoted(w.Text);
        } else {
          // A bare value runs to the next blank and may hold commas, colons and further '=' signs:
          // pins=A:1,B:2 becomes the key pins with the text A:1,B:2.
          while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            w.Text += line[i++];
        }
      } else {
        w.Text = token;
      }
    }
    words.push_back(std::move(w));
  }
  return words;
}

// A colour written RRGGBB, stored as 0x00BBGGRR.
int32_t ReadColour(const TLine& line, const std::string& text)
{
  // The digits are checked before the conversion because stol would also accept a sign, leading
  // blanks or a 0x prefix.
  if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      }))
    line.Fail("a colour is six hexadecimal digits RRGGBB, not '" + text + "'");
  const int32_t rgb = int32_t(std::stol(text, nullptr, 16));
  // Swaps the outer bytes and keeps the middle one: FF8000 is read as 0xFF8000 and stored as
  // 0x0080FF.
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// The place in the list is the value stored, so the order must stay: Package writes 1 directly for
// a square pad.
uint8_t ReadPadStyle(const TLine& line, const std::string& text)
{
  static const char* const names[] = {"round", "square", "squashed", "edge", "smd"};
  for (uint8_t i = 0; i < 5; ++i)
    if (text == names[i]) return i;
  line.Fail("pad style must be round, square, squashed, edge or smd, not '" + text + "'");
}

// The place in the list is the stored kind. ShapeLine, Box and CheckLibrarySet use these numbers
// directly (2 io, 3 pcb, 4 origin, 5 power, 6 system), so a new kind belongs at the end.
uint8_t ReadPinKind(const TLine& line, const std::string& text)
{
  static const char* const names[] = {"in", "out", "io", "pcb", "origin", "power", "system"};
  for (uint8_t i = 0; i < 7; ++i)
    if (text == names[i]) return i;
  line.Fail("pin kind must be in, out, io, pcb, origin, power or system, not '" + text + "'");
}

// The pad settings a shape's "pads" statement sets for the pads that follow it.
struct TPadDefaults
{
  uint8_t Style = 0;
  // In thou, and in force until the shape's first "pads" line; BeginShape restores them for each
  // shape.
  int16_t Width = 65, Height = 65, Hole = 32;
};

// Fills the pad fields of a step from the line's own options, then from the defaults. A width
// given alone makes the pad as high as it is wide: after "pads w=60 h=90", a pad with w=80 is 80
// by 80, one with h=40 is 60 by 40, and one with neither is 60 by 90. Width has to be set before
// height for this.
void ApplyPadOptions(const TLine& line, TShapeStep& step, const TPadDefaults& d)
{
  step.PadStyle = line.Has("style") ? ReadPadStyle(line, line.Get("style")) : d.Style;
  step.PadWidth = int16_t(line.Option("w", 1, 1000, d.Width));
  step.PadHeight = int16_t(
      line.Option("h", 1, 1000, line.Has("w") && !line.Has("h") ? step.PadWidth : d.Height));
  step.PadHole = int16_t(line.Option("hole", 0, 500, d.Hole));
  // Orientation has no default to inherit; each pad that does not give it gets 0.
  step.PadOrientation = uint8_t(line.Option("orient", 0, 3, 0));
}

// Both ends hold the same point, so "use" can shift a pad exactly as it shifts a line.
TShapeStep PadStep(int number, int x, int y)
{
  TShapeStep s;
  s.Kind = TShapeStep::TKind::Pad;
  s.Number = int16_t(number);
  s.X1 = s.X2 = x;
  s.Y1 = s.Y2 = y;
  return s;
}

// Layer and pen stay as a new step has them; callers that take those options set them afterwards.
TShapeStep LineStep(int x1, int y1, int x2, int y2)
{
  TShapeStep s;
  s.Kind = TShapeStep::TKind::Line;
  s.X1 = x1, s.Y1 = y1, s.X2 = x2, s.Y2 = y2;
  return s;
}

// Reads one text into the set. What lives in the parser (current library, open shape, pad
// defaults, last block) ends with the text, while libraries, shapes, items and the two block
// libraries live in the set and carry over to the next text.
class TParser
{
public:
  TParser(const std::string& fileName, TLibrarySet& set) : FileName(fileName), Set(set) {}

  void Parse(const std::string& text)
  {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
      ++number;
      // getline splits at the line feed only, so a text with CR LF line ends leaves the CR behind.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      const std::string where = FileName + ":" + std::to_string(number);
      std::vector<TWord> words = SplitWords(raw, where);
      if (words.empty()) continue;
      const TLine line(where, std::move(words));
      if (!line.Words[0].Key.empty()) line.Fail("a line starts with a statement word");
      // While a shape is open every line is a drawing step. A forgotten 'end' therefore shows up
      // at the next top-level statement as an unknown drawing step, or below at the end of the
      // text.
      if (Shape)
        ShapeLine(line);
      else
        TopLine(line);
    }
    if (Shape)
      throw ELibrarySourceError(Shape->Where + ": shape '" + Shape->Name + "' has no 'end'");
  }

private:
  std::string FileName;
  // Not owned, and filled as lines are read: when a line fails, what earlier lines added stays in
  // the set.
  TLibrarySet& Set;
  // Set by "in" and empty at the start of each text, so each text with footprints or parts names
  // its library itself.
  std::string CurrentLibrary;
  // Points into the set's shapes from "shape" to "end" and is null otherwise. Only TopLine can add
  // a shape, and it does not run while this is set.
  TShapeSource* Shape = nullptr;
  TPadDefaults PadDefaults;
  // Open groups in the current shape; 'end' requires 0, so a finished shape has balanced group
  // markers.
  int GroupDepth = 0;
  // The block the "net" lines that follow belong to, as an index into the set's items; -1 when
  // the last statement was neither.
  int LastBlock = -1;

  void TopLine(const TLine& line)
  {
    const std::string& word = line.Words[0].Text;
    if (word == "library")
      Library(line);
    else if (word == "in")
      In(line);
    else if (word == "shape")
      BeginShape(line);
    else if (word == "footprint")
      Footprint(line);
    else if (word == "part")
      Part(line);
    else if (word == "blocks")
      Blocks(line);
    else if (word == "block")
      Block(line);
    else if (word == "net")
      Net(line);
    else
      line.Fail("unknown statement '" + word + "'");
    // Runs after the statement, so Block's new index survives and nets can follow one another,
    // while any other statement between a block and its net cuts the tie.
    if (word != "block" && word != "net") LastBlock = -1;
  }

  void Library(const TLine& line)
  {
    line.AllowKeys({"category", "title", "author", "description", "hidden"});
    const std::vector<std::string> plain = line.Plain();
    if (plain.size() != 2) line.Fail("library needs its file name");
    TLibrarySource lib;
    lib.FileName = plain[1];
    // Letters and digits only, because the word serves as a file name; this keeps out dots, blanks
    // and path separators.
    if (lib.FileName.empty() || lib.FileName.size() > MaxFileNameLength ||
        !std::all_of(lib.FileName.begin(), lib.FileName.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      line.Fail("a library's file name is 1 to 8 letters and digits");
    // FindLibrary ignores case, so "Logic" and "LOGIC" count as the same library.
    if (Set.FindLibrary(lib.FileName)) line.Fail("library '" + lib.FileName + "' twice");
    lib.Title = line.Text("title", MaxTitleLength);
    if (lib.Title.empty()) line.Fail("library needs a title");
    lib.Author = line.Text("author", MaxTitleLength, "Tessarix");
    lib.Description = line.Text("description", MaxDescriptionLength);
    lib.Category = uint16_t(line.Option("category", 0, CategoryCount - 1, 0));
    // Any value but 0 hides the library, and leaving the option out shows it.
    lib.Shown = line.Get("hidden", "0") == "0";
    lib.Where = line.Where;
    Set.Libraries.push_back(std::move(lib));
  }

  void In(const TLine& line)
  {
    line.AllowKeys({});
    const std::vector<std::string> plain = line.Plain();
    if (plain.size() != 2) line.Fail("in needs a library's file name");
    // Not looked up here: the library may be declared further on or in another text.
    // CheckLibrarySet reports one that is never declared.
    CurrentLibrary = plain[1];
  }

  void BeginShape(const TLine& line)
  {
    line.AllowKeys({});
    const std::vector<std::string> plain = line.Plain();
    if (plain.size() != 2) line.Fail("shape needs a name");
    if (Set.Shapes.count(plain[1])) line.Fail("shape '" + plain[1] + "' twice");
    // The shape is entered in the set before its steps are known, so that the lines that follow
    // can append to it in place.
    TShapeSource& shape = Set.Shapes[plain[1]];
    shape.Name = plain[1];
    shape.Where = line.Where;
    Shape = &shape;
    PadDefaults = {};
    GroupDepth = 0;
  }

  // Reads what footprints and parts have in common; the caller adds the ID, names and pins and
  // then stores the item. Options are only read here, so the caller's AllowKeys decides which are
  // permitted.
  TItemSource NewItem(const TLine& line, TItemSource::TKind kind)
  {
    if (CurrentLibrary.empty()) line.Fail("an item before any 'in <library>'");
    TItemSource item;
    item.Kind = kind;
    item.Library = CurrentLibrary;
    item.Where = line.Where;
    item.Description = line.Text("description", MaxItemTextLength);
    item.Prefix = line.Text("prefix", MaxPrefixLength);
    item.Value = line.Text("value", MaxValueLength);
    item.Supplier = line.Text("supplier", 20);
    item.StockCode = line.Text("stock", 20);
    item.Notes = line.Text("notes", 40);
    item.UnitCost = line.Option("cost", 0, 1000000, 0);
    // A shipped part is priced from the supplier database unless it carries a price of its own.
    const bool ownPrice = !item.Supplier.empty() || !item.StockCode.empty() || item.UnitCost != 0;
    // Without bom= the mode follows the price: cost=150, a supplier or a stock code gives 2, none
    // of them gives 3. An explicit bom= wins over both.
    item.BomMode = uint8_t(line.Option("bom", 0, 3, ownPrice ? 2 : 3));
    // The range check above lets 1 through, so it is turned away separately.
    if (item.BomMode == 1) line.Fail("'bom' is 0 (none), 2 (custom) or 3 (database)");
    item.PcbRotation = uint8_t(line.Option("rotate", 0, 3, 0));
    item.Shape = line.Get("shape");
    return item;
  }

  // footprint ID shape=S name="..." [title=...] ...
  void Footprint(const TLine& line)
  {
    line.AllowKeys({"shape", "name", "title", "description", "prefix", "value", "supplier", "stock",
                    "notes", "cost", "bom", "rotate"});
    const std::vector<std::string> plain = line.Plain();
    if (plain.size() != 2) line.Fail("footprint needs its symbol ID");
    TItemSource item = NewItem(line, TItemSource::TKind::Footprint);
    item.SymbolId = plain[1];
    if (item.SymbolId.size() > MaxSymbolIdLength)
      line.Fail("a symbol ID has at most 32 characters");
    // The prefix is kept for parts, whose default ID is "::" and the footprint's ID. Sharing it
    // could give a footprint and a part the same symbol ID.
    if (item.SymbolId.rfind("::", 0) == 0) line.Fail("a footprint's ID cannot begin with '::'");
    if (Set.FindFootprint(item.SymbolId))
      line.Fail("footprint '" + item.SymbolId + "' twice (IDs are compared without case)");
    item.SymbolName = line.Text("name", MaxSymbolNameLength);
    item.Title = line.Text("title", MaxItemTextLength, item.SymbolId);
    if (item.Shape.empty()) line.Fail("footprint needs shape=");
    Set.Items.push_back(std::move(item));
  }

  // A pin list "A:1,B:2".
  TPinNumbers PinList(const TLine& line, const std::string& text)
  {
    // Maps each pin name to its number for one gate. "A:1,B:2" gives A=1 and B=2. Names are unique
    // within the list, but whether two names share a number is left to CheckLibrarySet, which sees
    // all gates together.
    TPinNumbers pins;
    std::stringstream in(text);
    std::string entry;
    // An entry left empty between two commas has no colon and fails below; a comma at the very end
    // yields no entry and passes.
    while (std::getline(in, entry, ',')) {
      const size_t colon = entry.find(':');
      if (colon == std::string::npos || colon == 0)
        line.Fail("a pin list is name:number,name:number, not '" + text + "'");
      const std::string name = entry.substr(0, colon);
      if (pins.count(name)) line.Fail("pin '" + name + "' twice in '" + text + "'");
      pins[name] = int16_t(line.Number(entry.substr(colon + 1), 1, MaxPinNumber, "a pin number"));
    }
    if (pins.empty()) line.Fail("an empty pin list");
    return pins;
  }

  // part "Title" shape=S pcb=ID pins=A:1,B:2 | gate=A:1,B:2 gate=... prefix= value= ...
  void Part(const TLine& line)
  {
    line.AllowKeys({"shape", "pcb", "pins", "gate", "name", "id", "description", "prefix", "value",
                    "supplier", "stock", "notes", "cost", "bom", "rotate"});
    const std::vector<std::string> plain = line.Plain();
    if (plain.size() != 2) line.Fail("part needs its title");
    TItemSource item = NewItem(line, TItemSource::TKind::Part);
    item.Title = plain[1];
    if (item.Title.empty() || item.Title.size() > MaxItemTextLength)
      line.Fail("a part's title has 1 to 32 characters");
    // Names the footprint by its symbol ID. It need not exist yet, as CheckLibrarySet looks it up
    // when the set is complete.
    item.MakePcbSymbol = line.Text("pcb", MaxSymbolIdLength);
    if (item.MakePcbSymbol.empty()) line.Fail("part needs pcb=, the symbol ID of its footprint");
    // With pcb=DIP8 and no id= the part's ID becomes "::DIP8". Two parts on one footprint get the
    // same default unless one gives id=.
    item.SymbolId = line.Text("id", MaxSymbolIdLength, "::" + item.MakePcbSymbol);
    if (item.SymbolId.size() > MaxSymbolIdLength)
      line.Fail("the symbol ID '::' + pcb= is longer than 32 characters; give id=");
    item.SymbolName = line.Text("name", MaxSymbolNameLength, item.Title);
    if (item.Shape.empty()) line.Fail("part needs shape=");
    // A shape whose pins all carry their numbers needs no list.
    if (line.Has("pins") && line.Has("gate")) line.Fail("part takes pins= or gate=, not both");
    if (line.Has("pins")) item.Gates.push_back(PinList(line, line.Get("pins")));
    for (const std::string& g : line.GetAll("gate"))
      item.Gates.push_back(PinList(line, g));
    // A part always has at least one gate. The empty list suits a shape whose pins are all
    // numbered; if the shape has named pins, CheckLibrarySet finds them missing from it.
    if (item.Gates.empty()) item.Gates.emplace_back();
    if (item.Gates.size() > 8) line.Fail("a part has at most 8 gates");
    Set.Items.push_back(std::move(item));
  }

  // blocks circuit=LIB pcb=LIB
  void Blocks(const TLine& line)
  {
    line.AllowKeys({"circuit", "pcb"});
    // Held in the set, so one "blocks" line serves the blocks of later texts too; a second line
    // replaces the first.
    Set.BlockCircuitLibrary = line.Get("circuit");
    Set.BlockPcbLibrary = line.Get("pcb");
    if (Set.BlockCircuitLibrary.empty() || Set.BlockPcbLibrary.empty())
      line.Fail("blocks needs circuit= and pcb=");
  }

  // block NAME width=W pins=N parts=PREFIX:ID,... [pcbonly=1] [grid=50|100]
  void Block(const TLine& line)
  {
    line.AllowKeys({"width", "pins", "parts", "pcbonly", "description", "grid"});
    const std::vector<std::string> plain = line.Plain();
    if (plain.size() != 2) line.Fail("block needs its kind's name");
    if (Set.BlockPcbLibrary.empty()) line.Fail("a block before 'blocks circuit=... pcb=...'");
    // Built without NewItem, since a block belongs to the libraries of the "blocks" line, not to
    // the current one, and has no price or shape of its own.
    TItemSource item;
    item.Kind = TItemSource::TKind::Block;
    item.Where = line.Where;
    item.Title = plain[1];
    if (item.Title.size() > MaxItemTextLength)
      line.Fail("a block's name has at most 32 characters");
    item.Description = line.Text("description", MaxItemTextLength);
    // 0 lies outside the allowed range, so it can only mean that width= was left out.
    item.Width = line.Option("width", 200, 10000, 0);
    if (item.Width == 0) line.Fail("block needs width=");
    if (item.Width % 50 != 0) line.Fail("a block's width is a multiple of 50 thou");
    item.PinCount = line.Option("pins", 2, 32, 2);
    item.PcbOnly = line.Get("pcbonly", "0") != "0";
    // 0 stands for no grid given. The range alone would let 75 pass, so the next line narrows it
    // to the two sizes.
    item.WiringGrid = line.Option("grid", 50, 100, 0);
    if (item.WiringGrid != 0 && item.WiringGrid != 50 && item.WiringGrid != 100)
      line.Fail("a block's wiring grid is 100 or 50 thou");
    std::stringstream in(line.Get("parts"));
    std::string entry;
    while (std::getline(in, entry, ',')) {
      // The colon's position is also the prefix's length, which is why it is compared with
      // MaxPrefixLength. The order of the parts matters: net members count them by prefix.
      const size_t colon = entry.find(':');
      if (colon == std::string::npos || colon == 0 || colon > MaxPrefixLength)
        line.Fail("block parts are PREFIX:SYMBOLID,..., not '" + entry + "'");
      item.Parts.emplace_back(entry.substr(0, colon), entry.substr(colon + 1));
    }
    Set.Items.push_back(std::move(item));
    // An index stays valid when a later push_back moves the items, where a pointer might not.
    LastBlock = int(Set.Items.size()) - 1;
  }

  // A net member: "P3" (connection pin 3), "V" (the supply) or "R2.1" (pin 1 of the second part
  // whose prefix is R).
  TBlockNetMember NetMember(const TLine& line, const TItemSource& block, const std::string& text)
  {
    // The forms are told apart in order: "V" alone, then no dot for a connection pin, then a dot
    // for a part's pin. Take "R2.1" in a block with parts R, C, R: the dot splits off "R2", the
    // trailing digit gives prefix R and place 2, the second R stands at index 2, so Part is 2 and
    // Pin is 1.
    TBlockNetMember m;
    m.Text = text;
    const size_t dot = text.find('.');
    if (text == "V") {
      m.Kind = TBlockNetMember::TKind::Supply;
      return m;
    }
    if (dot == std::string::npos) {
      if (text.size() < 2 || text[0] != 'P')
        line.Fail("a net member is Pn, V or PREFIXn.PIN, not '" + text + "'");
      // Bounded by the block's own pin count, so with pins=4 a P5 is refused.
      m.Pin = int16_t(line.Number(text.substr(1), 1, block.PinCount, "a connection pin"));
      return m;
    }
    const std::string part = text.substr(0, dot);
    size_t digits = part.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(part[digits - 1])))
      --digits;
    // Needs both a prefix and a place: "R.1" has no digits and "2.1" has nothing but digits.
    if (digits == 0 || digits == part.size())
      line.Fail("a part is named by its prefix and its place among those parts, not '" + part +
                "'");
    const std::string prefix = part.substr(0, digits);
    const int nth = line.Number(part.substr(digits), 1, 32, "a part's place");
    // Counts only parts with this prefix, and seen equals nth just once, so a later part cannot
    // overwrite the match. With too few such parts m.Part stays below zero and the next check
    // reports it.
    int seen = 0;
    for (size_t i = 0; i < block.Parts.size(); ++i)
      if (block.Parts[i].first == prefix && ++seen == nth) m.Part = int(i);
    if (m.Part < 0) line.Fail("block '" + block.Title + "' has no part " + part);
    m.Kind = TBlockNetMember::TKind::Part;
    // Whether the footprint has such a pad is settled in CheckBlockNets, since the footprint may
    // not have been read yet.
    m.Pin = int16_t(line.Number(text.substr(dot + 1), 1, MaxPinNumber, "a pin number"));
    return m;
  }

  // net NAME MEMBER,MEMBER,...: under the block whose pins it joins.
  void Net(const TLine& line)
  {
    line.AllowKeys({});
    const std::vector<std::string> plain = line.Plain();
    if (plain.size() != 3) line.Fail("net needs its name and its members");
    if (LastBlock < 0) line.Fail("a net belongs under its block");
    // The reference holds for the whole method, as nothing here adds an item.
    TItemSource& block = Set.Items[size_t(LastBlock)];
    TBlockNet net;
    net.Name = plain[1];
    net.Where = line.Where;
    for (const TBlockNet& other : block.Nets)
      if (other.Name == net.Name) line.Fail("net '" + net.Name + "' twice");
    std::stringstream in(plain[2]);
    std::string entry;
    while (std::getline(in, entry, ',')) {
      const TBlockNetMember m = NetMember(line, block, entry);
      // Compares what a member stands for, not how it is spelt, so another spelling of the same
      // pin is caught as well.
      const auto same = [&](const TBlockNetMember& o) {
        return o.Kind == m.Kind && o.Part == m.Part && o.Pin == m.Pin;
      };
      // A pin may be in one net of the block only; in two it would join them. V counts as a member
      // like the others, so one net at most can carry it.
      bool twice = std::any_of(net.Members.begin(), net.Members.end(), same);
      for (const TBlockNet& other : block.Nets)
        twice = twice || std::any_of(other.Members.begin(), other.Members.end(), same);
      if (twice) line.Fail("'" + entry + "' is in a net already");
      net.Members.push_back(m);
    }
    // The supply alone still joins the PCB item's two supply pads.
    const bool supplyAlone =
        net.Members.size() == 1 && net.Members[0].Kind == TBlockNetMember::TKind::Supply;
    if (net.Members.size() < 2 && !supplyAlone) line.Fail("a net joins two members or more");
    block.Nets.push_back(std::move(net));
  }

  // Handles one line inside a shape, appending zero or more steps to it. Steps keep the order of
  // the lines, which the group markers depend on.
  void ShapeLine(const TLine& line)
  {
    const std::string& word = line.Words[0].Text;
    const std::vector<std::string> a = line.Plain();
    const auto coord = [&](size_t i) {
      if (i >= a.size()) line.Fail(word + " needs more coordinates");
      return line.Number(a[i], -MaxCoordinate, MaxCoordinate, "a coordinate");
    };
    // a also holds the keyword, hence n + 1.
    const auto count = [&](size_t n) {
      if (a.size() != n + 1)
        line.Fail(word + " takes " + std::to_string(n) + " values, not " +
                  std::to_string(a.size() - 1));
    };
    TShapeStep step;
    // Read before the statement is known; each branch's AllowKeys then refuses layer or pen where
    // it has no use. -1 means that no layer was given.
    step.Layer = int16_t(line.Option("layer", 0, 17, -1));
    step.PenWidth = int16_t(line.Option("pen", 0, 100, 0));
    if (word == "end") {
      line.AllowKeys({});
      if (GroupDepth != 0) line.Fail("'end' inside a group; close it with 'endgroup'");
      // Hands the next line back to TopLine. The shape itself stays in the set.
      Shape = nullptr;
      return;
    }
    if (word == "line" || word == "rect" || word == "ellipse") {
      line.AllowKeys({"layer", "pen", "fill"});
      count(4);
      step.Kind = word == "line"   ? TShapeStep::TKind::Line
                  : word == "rect" ? TShapeStep::TKind::Rect
                                   : TShapeStep::TKind::Ellipse;
      step.X1 = coord(1), step.Y1 = coord(2), step.X2 = coord(3), step.Y2 = coord(4);
      if (line.Has("fill")) {
        if (step.Kind == TShapeStep::TKind::Line) line.Fail("a line has no fill");
        step.Fill = ReadColour(line, line.Get("fill"));
      }
      Shape->Steps.push_back(step);
    } else if (word == "circle") {
      line.AllowKeys({"layer", "pen", "fill"});
      count(3);
      const int cx = coord(1), cy = coord(2), r = coord(3);
      if (r <= 0) line.Fail("a circle's radius is above 0");
      step.Kind = TShapeStep::TKind::Ellipse;
      // Stored as the ellipse's bounding box: "circle 100 0 50" gives the corners (50, -50) and
      // (150, 50).
      step.X1 = cx - r, step.Y1 = cy - r, step.X2 = cx + r, step.Y2 = cy + r;
      if (line.Has("fill")) step.Fill = ReadColour(line, line.Get("fill"));
      Shape->Steps.push_back(step);
    } else if (word == "polyline") {
      line.AllowKeys({"layer", "pen"});
      if (a.size() < 5 || a.size() % 2 == 0) line.Fail("polyline takes two or more x y pairs");
      // Each pass joins one point to the next, so n points make n - 1 lines. "polyline 0 0 100 0
      // 100 50" gives (0, 0) to (100, 0) and then (100, 0) to (100, 50).
      for (size_t i = 1; i + 3 < a.size(); i += 2) {
        TShapeStep s = LineStep(coord(i), coord(i + 1), coord(i + 2), coord(i + 3));
        s.Layer = step.Layer;
        s.PenWidth = step.PenWidth;
        Shape->Steps.push_back(s);
      }
    } else if (word == "text") {
      line.AllowKeys({"layer", "size"});
      count(3);
      step.Kind = TShapeStep::TKind::Text;
      step.X1 = step.X2 = coord(1), step.Y1 = step.Y2 = coord(2);
      step.Text = a[3];
      if (step.Text.empty() || step.Text.size() > 255) line.Fail("a text has 1 to 255 characters");
      step.TextSize = int16_t(line.Option("size", 4, 72, 8));
      Shape->Steps.push_back(step);
    } else if (word == "pads") {
      line.AllowKeys({"style", "w", "h", "hole"});
      count(0);
      // A throwaway step that only works out the values. Since they start from the present
      // defaults, a second "pads" line changes just what it names, apart from the height, which
      // follows a width given alone.
      TShapeStep s;
      ApplyPadOptions(line, s, PadDefaults);
      PadDefaults = {s.PadStyle, s.PadWidth, s.PadHeight, s.PadHole};
    } else if (word == "pad") {
      line.AllowKeys({"style", "w", "h", "hole", "orient", "layer"});
      count(3);
      TShapeStep s =
          PadStep(line.Number(a[1], 1, MaxPinNumber, "a pad number"), coord(2), coord(3));
      s.Layer = step.Layer;
      ApplyPadOptions(line, s, PadDefaults);
      Shape->Steps.push_back(s);
    } else if (word == "padrow") {
      // padrow FIRST COUNT X Y DX DY [step=-1]: COUNT pads numbered from FIRST
      line.AllowKeys({"style", "w", "h", "hole", "orient", "step", "layer"});
      count(6);
      const int first = line.Number(a[1], 1, MaxPinNumber, "a pad number");
      const int n = line.Number(a[2], 1, MaxPinNumber, "a pad count");
      const int stepBy = line.Option("step", -1, 1, 1);
      if (stepBy == 0) line.Fail("'step' is 1 or -1");
      // The numbers run one way from a valid first, so checking the last covers the row. "padrow 8
      // 4 0 0 100 0 step=-1" numbers its pads 8, 7, 6, 5 at x 0, 100, 200 and 300.
      const int last = first + (n - 1) * stepBy;
      if (last < 1 || last > MaxPinNumber) line.Fail("the row's pad numbers leave 1..99");
      for (int i = 0; i < n; ++i) {
        TShapeStep s =
            PadStep(first + i * stepBy, coord(3) + i * coord(5), coord(4) + i * coord(6));
        s.Layer = step.Layer;
        ApplyPadOptions(line, s, PadDefaults);
        Shape->Steps.push_back(s);
      }
    } else if (word == "dil" || word == "sil") {
      Package(line, word == "dil");
    } else if (word == "box") {
      Box(line);
    } else if (word == "pin") {
      line.AllowKeys({"kind"});
      count(3);
      step.Kind = TShapeStep::TKind::Pin;
      step.X1 = step.X2 = coord(2), step.Y1 = step.Y2 = coord(3);
      const std::string& name = a[1];
      // These two names choose the kind themselves and leave the step without number or text, so
      // the later checks ask no pin number of them.
      if (name == "origin") {
        step.PinKind = 4;
      } else if (name == "system") {
        step.PinKind = 6;
      } else {
        step.PinKind = line.Has("kind") ? ReadPinKind(line, line.Get("kind")) : 2;
        if (step.PinKind == 4 || step.PinKind == 6)
          line.Fail("origin and system pins are written 'pin origin' and 'pin system'");
        // A name that starts with a digit must be a number throughout. Such a pin carries its
        // number for good, while a named one gets it from a part's gate list, once for each gate.
        if (std::isdigit(static_cast<unsigned char>(name[0])))
          step.Number = int16_t(line.Number(name, 1, MaxPinNumber, "a pin number"));
        else if (step.PinKind == 3)
          line.Fail("a PCB pin carries a number");
        else
          step.Text = name;
      }
      Shape->Steps.push_back(step);
    } else if (word == "group") {
      line.AllowKeys({});
      count(0);
      // Groups are kept as begin and end markers in the flat list of steps, and may be nested.
      step.Kind = TShapeStep::TKind::GroupBegin;
      ++GroupDepth;
      Shape->Steps.push_back(step);
    } else if (word == "endgroup") {
      line.AllowKeys({});
      count(0);
      if (GroupDepth == 0) line.Fail("'endgroup' without 'group'");
      step.Kind = TShapeStep::TKind::GroupEnd;
      --GroupDepth;
      Shape->Steps.push_back(step);
    } else if (word == "use") {
      // use SHAPE DX DY: the steps of an earlier shape, moved
      line.AllowKeys({});
      count(3);
      const TShapeSource* other = Set.FindShape(a[1]);
      // Lines only reach this method while one shape is open, so any other shape found is
      // finished. The open shape is ruled out because the loop below would then grow the list it
      // is reading.
      if (!other || other == Shape) line.Fail("shape '" + a[1] + "' is not defined before");
      const int dx = coord(2), dy = coord(3);
      // Works on copies, so the source shape stays as it was. Pads keep their numbers; using a
      // shape with pads twice repeats them, which CheckLibrarySet refuses in a footprint.
      for (TShapeStep s : other->Steps) {
        s.X1 += dx, s.X2 += dx, s.Y1 += dy, s.Y2 += dy;
        Shape->Steps.push_back(s);
      }
    } else {
      line.Fail("unknown drawing step '" + word + "'");
    }
  }

  // box width=W left=A,B right=C top=VDD bottom=VSS: an IC body from (0, 0) with its named pins
  // a tenth of an inch apart on leads a tenth long, and their names inside. Supply pins (VDD,
  // VCC, VSS, GND, V+, V-) are power pins; the others input/output.
  void Box(const TLine& line)
  {
    // Only pushes plain steps (rectangle, lines, pins, texts), so the result is the same as
    // drawing the box by hand. y grows downwards: the top edge is at 0 and the top pins at -100.
    line.AllowKeys({"width", "left", "right", "top", "bottom", "layer"});
    const auto names = [&](const char* key) {
      std::vector<std::string> out;
      std::stringstream in(line.Get(key));
      std::string name;
      // Names keep their order: from the top down on the sides, from left to right at the top and
      // bottom.
      while (std::getline(in, name, ',')) {
        if (name.empty()) line.Fail(std::string("an empty pin name in ") + key + "=");
        out.push_back(name);
      }
      return out;
    };
    const std::vector<std::string> left = names("left"), right = names("right"), top = names("top"),
                                   bottom = names("bottom");
    const int width = line.Option("width", 200, 3000, 400);
    // Rows of side pins keep clear of the names of the top and bottom pins.
    const int first = top.empty() ? 100 : 200;
    // Sized by the longer side. For left=A,B right=C top=VDD bottom=VSS, first is 200 and the
    // height 200 + 2 * 100 + 100 = 500, with the left pins at y 200 and 300.
    const int height =
        first + int(std::max(left.size(), right.size())) * 100 + (bottom.empty() ? 0 : 100);
    const int16_t layer = int16_t(line.Option("layer", 0, 17, -1));
    TShapeStep body;
    body.Kind = TShapeStep::TKind::Rect;
    body.X1 = 0, body.Y1 = 0, body.X2 = width, body.Y2 = height;
    body.Layer = layer;
    Shape->Steps.push_back(body);
    // x, y is the outer end of the lead, where the pin sits; lx, ly is where the lead meets the
    // body; tx, ty places the name. The pins get no number, so a part using the box lists them in
    // pins= or gate=.
    const auto pin = [&](const std::string& name, int x, int y, int lx, int ly, int tx, int ty) {
      TShapeStep lead = LineStep(x, y, lx, ly);
      lead.Layer = layer;
      Shape->Steps.push_back(lead);
      TShapeStep p;
      p.Kind = TShapeStep::TKind::Pin;
      p.X1 = p.X2 = x, p.Y1 = p.Y2 = y;
      static const char* const supplies[] = {"VDD", "VCC", "VSS", "GND", "V+", "V-"};
      // The names must match exactly, case included. Kind 5 matters later: CheckLibrarySet lets
      // only power pins share a number between gates.
      p.PinKind = std::any_of(std::begin(supplies), std::end(supplies),
                              [&](const char* s) { return name == s; })
                      ? 5
                      : 2;
      p.Text = name;
      Shape->Steps.push_back(p);
      TShapeStep t;
      t.Kind = TShapeStep::TKind::Text;
      t.X1 = t.X2 = tx, t.Y1 = t.Y2 = ty;
      t.Text = name;
      t.TextSize = 6;
      t.Layer = layer;
      Shape->Steps.push_back(t);
    };
    for (size_t i = 0; i < left.size(); ++i) {
      const int y = first + int(i) * 100;
      pin(left[i], -100, y, 0, y, 20, y - 35);
    }
    for (size_t i = 0; i < right.size(); ++i) {
      const int y = first + int(i) * 100;
      // Moves the name's start left by 30 thou for each character so that it ends near the edge:
      // "OUT" in a body 400 wide starts at 400 - 20 - 90 = 290.
      pin(right[i], width + 100, y, width, y, width - 20 - 30 * int(right[i].size()), y - 35);
    }
    for (size_t i = 0; i < top.size(); ++i) {
      const int x = int(i + 1) * 100;
      pin(top[i], x, -100, x, 0, x - 30, 15);
    }
    for (size_t i = 0; i < bottom.size(); ++i) {
      const int x = int(i + 1) * 100;
      pin(bottom[i], x, height + 100, x, height, x - 30, height - 85);
    }
  }

  // dil N [span=300] [pitch=100]: two rows of pads numbered anticlockwise from pin 1 at (0, 0),
  // the second row span above, with the body outline and its notch on the silk screen.
  // sil N [pitch=100]: one row from pin 1 at (0, 0) with a box around it.
  void Package(const TLine& line, bool dual)
  {
    // Layer and orientation are not offered here; the pad options are, and they start from the
    // shape's pad defaults.
    line.AllowKeys({"span", "pitch", "style", "w", "h", "hole"});
    const std::vector<std::string> a = line.Plain();
    if (a.size() != 2) line.Fail(a[0] + " needs its pin count");
    const int n = line.Number(a[1], dual ? 4 : 1, dual ? 64 : 40, "a pin count");
    if (dual && n % 2 != 0) line.Fail("a DIL package has an even pin count");
    const int pitch = line.Option("pitch", 50, 500, 100);
    const int span = line.Option("span", 100, 1000, 300);
    TPadDefaults d = PadDefaults;
    const auto pad = [&](int number, int x, int y) {
      TShapeStep s = PadStep(number, x, y);
      ApplyPadOptions(line, s, d);
      // Comes after the options, so it overrides even a style= written on the line.
      if (number == 1) s.PadStyle = 1; // pin 1 is square, as on every board
      Shape->Steps.push_back(s);
    };
    const int perRow = dual ? n / 2 : n;
    const int length = (perRow - 1) * pitch;
    for (int i = 0; i < perRow; ++i)
      pad(i + 1, i * pitch, 0);
    if (dual) {
      // The second row runs back from the far end. For "dil 8", length is 300: pads 1 to 4 sit at
      // x 0 to 300 on y 0, pad 5 at (300, -300) above pad 4, and pad 8 at (0, -300) above pad 1.
      for (int i = 0; i < perRow; ++i)
        pad(perRow + i + 1, length - i * pitch, -span);
      // The body between the rows, its notch at the pin-1 end.
      const int top = -span + 60, bottom = -60, left = -70, right = length + 70;
      // The notch is centred here, 40 to either side and 40 deep. With a span of 300 the left edge
      // is broken from y -190 to -110, and the two slanted lines meet at x -30.
      const int mid = -span / 2;
      Shape->Steps.push_back(LineStep(left, top, right, top));
      Shape->Steps.push_back(LineStep(right, top, right, bottom));
      Shape->Steps.push_back(LineStep(right, bottom, left, bottom));
      Shape->Steps.push_back(LineStep(left, bottom, left, mid + 40));
      Shape->Steps.push_back(LineStep(left, mid - 40, left, top));
      Shape->Steps.push_back(LineStep(left, mid + 40, left + 40, mid));
      Shape->Steps.push_back(LineStep(left + 40, mid, left, mid - 40));
    } else {
      // The box stands half a pitch off the outer pad centres: "sil 3" at pitch 100 is drawn from
      // (-50, -50) to (250, 50).
      const int half = pitch / 2;
      Shape->Steps.push_back(LineStep(-half, -half, length + half, -half));
      Shape->Steps.push_back(LineStep(length + half, -half, length + half, half));
      Shape->Steps.push_back(LineStep(length + half, half, -half, half));
      Shape->Steps.push_back(LineStep(-half, half, -half, -half));
    }
  }
};

} // namespace

// Compares without case. The pointer is into the set's own list, so adding a library can
// invalidate it.
const TLibrarySource* TLibrarySet::FindLibrary(const std::string& fileName) const
{
  for (const TLibrarySource& lib : Libraries)
    if (Upper(lib.FileName) == Upper(fileName)) return &lib;
  return nullptr;
}

// Unlike library names and symbol IDs, shape names are matched with their case.
const TShapeSource* TLibrarySet::FindShape(const std::string& name) const
{
  const auto it = Shapes.find(name);
  return it == Shapes.end() ? nullptr : &it->second;
}

// Looks at footprints only, so a part with the same symbol ID is passed over.
const TItemSource* TLibrarySet::FindFootprint(const std::string& symbolId) const
{
  for (const TItemSource& item : Items)
    if (item.Kind == TItemSource::TKind::Footprint && Upper(item.SymbolId) == Upper(symbolId))
      return &item;
  return nullptr;
}

// Answers the first part that names this footprint in pcb=; when several do, their order in the
// set decides.
const TItemSource* TLibrarySet::FindPartFor(const std::string& symbolId) const
{
  for (const TItemSource& item : Items)
    if (item.Kind == TItemSource::TKind::Part && Upper(item.MakePcbSymbol) == Upper(symbolId))
      return &item;
  return nullptr;
}

// May be called for text after text on the same set. References are left open until
// CheckLibrarySet is called.
void ParseLibrarySource(const std::string& text, const std::string& fileName, TLibrarySet& set)
{
  TParser(fileName, set).Parse(text);
}

// In drawing order and with repeats kept; the check for a pad used twice relies on the repeats.
std::vector<int16_t> ShapePadNumbers(const TLibrarySet&, const TShapeSource& shape)
{
  std::vector<int16_t> out;
  for (const TShapeStep& s : shape.Steps)
    if (s.Kind == TShapeStep::TKind::Pad) out.push_back(s.Number);
  return out;
}

// Only pins that carry a name, which are those a part has to number. Numbered, origin and system
// pins have no text and drop out.
std::vector<std::string> ShapePinNames(const TShapeSource& shape)
{
  std::vector<std::string> out;
  for (const TShapeStep& s : shape.Steps)
    if (s.Kind == TShapeStep::TKind::Pin && !s.Text.empty()) out.push_back(s.Text);
  return out;
}

namespace {

// Every part pin a block's nets name is a pad of the part's footprint; a wired block carries the
// chain (pins 1 and 2 on one net, the next block's pin 1 lying on this one's pin 2) and the
// supply, so that both pass on to the blocks beside it.
void CheckBlockNets(const TLibrarySet& set, const TItemSource& block)
{
  bool chain = false, supply = false;
  for (const TBlockNet& net : block.Nets) {
    // Tracked for each net afresh, since P1 and P2 on two different nets make no chain.
    bool one = false, two = false;
    for (const TBlockNetMember& m : net.Members) {
      if (m.Kind == TBlockNetMember::TKind::Supply) supply = true;
      if (m.Kind == TBlockNetMember::TKind::Connection) {
        one = one || m.Pin == 1;
        two = two || m.Pin == 2;
      }
      if (m.Kind != TBlockNetMember::TKind::Part) continue;
      // CheckLibrarySet has already found a footprint for each part of the block. A footprint
      // whose shape is undefined counts as having no pads, so the pin is reported.
      const TItemSource* footprint = set.FindFootprint(block.Parts[size_t(m.Part)].second);
      const TShapeSource* shape = footprint ? set.FindShape(footprint->Shape) : nullptr;
      const std::vector<int16_t> pads =
          shape ? ShapePadNumbers(set, *shape) : std::vector<int16_t>{};
      if (std::find(pads.begin(), pads.end(), m.Pin) == pads.end())
        throw ELibrarySourceError(net.Where + ": '" + m.Text + "': footprint '" +
                                  block.Parts[size_t(m.Part)].second + "' has no pad " +
                                  std::to_string(m.Pin));
    }
    chain = chain || (one && two);
  }
  // A block without nets or one for the PCB only is exempt. A net of P1,P2 and another of V alone
  // are enough to pass.
  if (!block.Nets.empty() && !block.PcbOnly && (!chain || !supply))
    throw ELibrarySourceError(block.Where + ": a wired block joins P1 with P2 and names V");
}

} // namespace

// Goes through the items in order and throws at the first fault, so one run reports one error. It
// changes nothing in the set.
void CheckLibrarySet(const TLibrarySet& set)
{
  const auto fail = [](const std::string& where, const std::string& message) {
    throw ELibrarySourceError(where + ": " + message);
  };
  // Both maps are keyed by the upper-case library name, so items that write the name in different
  // case are counted together.
  std::map<std::string, size_t> counts;
  std::map<std::string, std::set<std::string>> titles;
  const auto count = [&](const std::string& library, const TItemSource& item) {
    if (!set.FindLibrary(library)) fail(item.Where, "library '" + library + "' is not declared");
    const std::string key = Upper(library);
    if (++counts[key] > MaxLibraryItems)
      fail(item.Where, "library '" + library + "' would hold more than 100 items");
    // Titles must differ within one library but may recur in another. They are compared with their
    // case, unlike the library names.
    if (!titles[key].insert(item.Title).second)
      fail(item.Where, "a second item '" + item.Title + "' in library '" + library + "'");
  };
  for (const TItemSource& item : set.Items) {
    if (item.Kind == TItemSource::TKind::Block) {
      // A block goes into both block libraries unless it is for the PCB only. If both options
      // named one library, the second count would find the block's own title there and fail.
      if (!item.PcbOnly) count(set.BlockCircuitLibrary, item);
      count(set.BlockPcbLibrary, item);
      for (const auto& [prefix, id] : item.Parts) {
        if (!set.FindFootprint(id)) fail(item.Where, "no footprint '" + id + "' for a block part");
        // The circuit version of a block needs a circuit symbol for each of its parts, so a
        // footprint by itself is enough only with pcbonly.
        if (!item.PcbOnly && !set.FindPartFor(id))
          fail(item.Where, "no circuit part for '" + id + "' for a block part");
      }
      CheckBlockNets(set, item);
      continue;
    }
    count(item.Library, item);
    const TShapeSource* shape = set.FindShape(item.Shape);
    if (!shape) fail(item.Where, "shape '" + item.Shape + "' is not defined");
    if (item.Kind == TItemSource::TKind::Footprint) {
      const std::vector<int16_t> pads = ShapePadNumbers(set, *shape);
      if (pads.empty()) fail(item.Where, "footprint '" + item.SymbolId + "' has no pads");
      // Each number may occur once, as a pin finds its pad by number alone.
      std::set<int16_t> seen;
      for (int16_t n : pads)
        if (!seen.insert(n).second)
          fail(item.Where,
               "footprint '" + item.SymbolId + "' has pad " + std::to_string(n) + " twice");
      continue;
    }
    // A part: every named pin numbered in every gate, no stray names, and its footprint has a
    // pad for each pin number, so that Make PCB can join every connection.
    const TItemSource* footprint = set.FindFootprint(item.MakePcbSymbol);
    if (!footprint) fail(item.Where, "no footprint '" + item.MakePcbSymbol + "'");
    // An undefined shape gives no pads here, so the part's first pin number fails the check at the
    // end.
    const TShapeSource* footShape = set.FindShape(footprint->Shape);
    const std::vector<int16_t> pads =
        footShape ? ShapePadNumbers(set, *footShape) : std::vector<int16_t>{};
    const std::vector<std::string> names = ShapePinNames(*shape);
    // Which name holds each number. The gates of one package may share its supply: a power pin
    // of the same name in several gates carries one number (both op-amps of a dual package on
    // pins 4 and 8); any other number is one pin's alone.
    std::map<int16_t, std::string> numbers;
    // Numbers drawn in the shape are entered first with an empty name. A gate's pin name is never
    // empty, so a gate that reuses such a number always clashes. PCB pins are left out.
    for (const TShapeStep& s : shape->Steps)
      if (s.Kind == TShapeStep::TKind::Pin && s.Number > 0 && s.PinKind != 3)
        numbers.emplace(s.Number, std::string());
    // Looks the kind up in the shape, since a gate's list holds only names and numbers.
    const auto isPowerPin = [&](const std::string& name) {
      return std::any_of(shape->Steps.begin(), shape->Steps.end(), [&](const TShapeStep& s) {
        return s.Kind == TShapeStep::TKind::Pin && s.Text == name && s.PinKind == 5;
      });
    };
    // Each gate draws the whole shape again, so each list must name all its named pins and nothing
    // else.
    for (const TPinNumbers& gate : item.Gates) {
      for (const std::string& name : names)
        if (!gate.count(name)) fail(item.Where, "pin '" + name + "' has no number");
      for (const auto& [name, number] : gate) {
        if (std::find(names.begin(), names.end(), name) == names.end())
          fail(item.Where, "shape '" + item.Shape + "' has no pin '" + name + "'");
        const auto [at, added] = numbers.emplace(number, name);
        // A number already held passes only for the same power pin. V+:8 in both gates of a dual
        // op-amp is accepted; OUT:1 in both is refused, and so is V+:8 beside IN:8.
        if (!added && !(at->second == name && isPowerPin(name)))
          fail(item.Where, "pin number " + std::to_string(number) + " twice");
      }
    }
    // Goes one way only: a pad that no pin uses is not an error, a pin without a pad is.
    for (const auto& [n, name] : numbers)
      if (std::find(pads.begin(), pads.end(), n) == pads.end())
        fail(item.Where, "footprint '" + item.MakePcbSymbol + "' has no pad " + std::to_string(n) +
                             " for pin " + std::to_string(n));
  }
}

} // namespace tsx
