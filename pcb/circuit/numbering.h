#pragma once
// Component numbering: the next free number for a prefix, numbers shared by the gates of one
// component, the checks that an identifier is used once, and Renumber Components. Identifiers
// are compared per kind (circuit symbols apart from PCB symbols) and prefixes exactly. Each
// operation indexes the page once, so that its cost follows the number of symbols.
#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxSymbolObj;

struct TNumberingSwitches
{
  // The properties dialog checks numbers, and a new number passes to the component's other
  // gates; the main window's Auto Renumber switches it.
  bool AutoNumberComponents = true;
  // Pasted symbols are numbered; the conversion and the importers clear it while they run.
  bool NumberPastedSymbolsEnabled = true;
};
TNumberingSwitches& NumberingSwitches();

// Start-up: the switches as at start, and the symbols' colour bands painted from their values.
void InitComponentNumbering();

// The smallest number a symbol may take whatever is in use.
constexpr int16_t FirstComponentNumber = 1;

// Whether another symbol of the symbol's page and kind (not one of its gate partners) has that
// prefix and number; symbols inside groups count only with insideGroups. Never for number 0.
bool IsComponentNumberUsed(const TAfxSymbolObj& symbol, const std::string& prefix, int16_t number,
                           bool insideGroups);
// The smallest free number for the symbol's prefix, passed on to its gate partners, with the
// identifiers rebuilt. Nothing for a group member or a symbol without prefix.
void AssignNextNumber(TAfxSymbolObj& symbol);
// With automatic numbering on, a gate symbol's number and identifier go to its partners.
void PropagateNumberToParts(TAfxSymbolObj& symbol);

// The first symbol of the symbol's document (in page order, inside plain groups too), other
// than the symbol, of its kind with that prefix and number; with sameId also that symbol ID;
// with part > 0 also that gate (part -1: any gate). Nil when there is none.
TAfxSymbolObj* FindSymbolByIdentifier(const TAfxSymbolObj& symbol, const std::string& prefix,
                                      int16_t number, const std::string& symbolId, int part,
                                      bool sameId);
// FindSymbolByIdentifier with the symbol's own prefix, number and symbol ID.
TAfxSymbolObj* FindSiblingPart(const TAfxSymbolObj& symbol, int part, bool sameId);
// Parts[i] := the sibling of gate i + 1 with the same symbol ID; nothing for a group member.
void LinkSymbolParts(TAfxSymbolObj& symbol);
void LinkComponentParts(TAfxDocument& document);
// Each pasted symbol is linked as LinkSymbolParts links, but among the symbols of its own paste
// only: a pasted package never joins the original, whose identifiers the copies still carry.
// Their Numbered flags are cleared for the paste's numbering pass.
void PreparePastedSymbols(const std::vector<TAfxSymbolObj*>& pasted);

// Whether the symbol may take the identifier being entered (gate `part`, 0 for one gate).
// A taken identifier shows "Invalid component number (identifier '...' has already been used)"
// and answers false.
bool ValidateComponentNumber(const TAfxSymbolObj& symbol, int16_t number, int16_t part,
                             const std::string& prefix, const std::string& symbolId);
// Stops at the first identifier used more than once and answers false, showing that clash when
// showMessages.
bool CheckComponentNumbering(TAfxDocument& document, bool showMessages = true);

// Renumber Components on the document's first page: with ask, only after the user agreed; with
// storeUndo, one undo step when a number or identifier changes (none when nothing does). Gate
// links are used as they stand: callers link them first.
void RenumberComponents(TAfxDocument& document, bool ask, bool storeUndo);

} // namespace tsx
