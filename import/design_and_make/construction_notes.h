#pragma once
// The printed notes of a Design-and-Make import: a heading, lines, bullets and rules written as
// text and line objects on the circuit-diagram layer, flowing down the page and, in layout 0, on
// into further columns; and the Construction and Hints and tips sections the file asks for.
#include <cstdint>
#include <string>

namespace tsx {

class TAfxDocument;
class TAfxSymbolObj;
class TAfxTextObj;
class TZQXBlock;
class TZQXFile;

constexpr int NoteColumnStep = 3400;   // from one column to the next
constexpr int NotePageBottomGap = 500; // a new column starts this far above the page bottom
constexpr int NoteRuleLength = 3000;
constexpr uint8_t NoteRegular = 0, NoteBold = 1;
// The bullet of a bullet line: Windows-1252 character 149.
constexpr char NoteBullet = '\x95';

class TNotesWriter
{
public:
  TAfxDocument* Document = nullptr; // the import document; nothing is written without one
  uint8_t Layout = 0;               // the file's layout byte: only layout 0 starts new columns
  int ColumnTop = 0;
  int ColumnCount = 0;
  const TZQXBlock* CurrentBlock = nullptr;
  int Y = 0; // top of the next note line
  int X = 0; // left edge of the column
  TAfxTextObj* LastText = nullptr;
  bool SuppressWrap = false;

  void AddNoteText(const std::string& text, int size, uint8_t style, int indent);
  void AddNoteLine(const std::string& text);
  void AddNoteParagraph(const std::string& text);
  void AddNoteIndented(const std::string& text);
  // The bullet character and the text share one row.
  void AddNoteBullet(const std::string& text);
  void AddNoteGap(int n);
  void AddNoteRule();
  void AddNoteHeading(const std::string& text);
  void WrapNoteColumn();
  // Notes that would lie beyond the co-ordinates a document holds are left out, not folded onto
  // the page's edge.
  bool Fits(int width) const;

  // id(P, n): the identifier label of the current block's n-th symbol with prefix P; empty
  // without one.
  std::string Id(const std::string& prefix, int n) const;
};

// The n-th (from 0) of the block's symbols whose identifier prefix is the prefix; nil when none.
TAfxSymbolObj* FindBlockSymbol(const TZQXBlock& block, const std::string& prefix, int n);
// The identifier label text of that symbol; empty without one.
std::string BlockSymbolId(const TZQXBlock& block, const std::string& prefix, int n);

// Construction (flags 0x02) and Hints and tips (flags 0x04), from the writer's position on.
void AddConstructionNotes(TNotesWriter& writer, const TZQXFile& file);

} // namespace tsx
