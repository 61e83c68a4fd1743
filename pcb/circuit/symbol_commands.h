#pragma once
// Make Symbol, Break Symbol and Symbol Properties on the active view's selection, and the small
// symbol operations other parts of the program use: keeping labels with their symbols when a
// list of objects leaves the page, and the first symbol of a document.
#include "platform/types.h"

#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentObj;
class TAfxDocumentView;
class TAfxSymbolObj;

constexpr const char* SymbolOfSymbolsMessage =
    "A symbol cannot itself be made up of other symbols.\n\nTo include the images of other "
    "symbols in a symbol, you must first break the required symbols by choosing Break Symbol "
    "from the Library | Symbol menu.";

// The smallest rectangle holding both; unlike UnionRect an empty one (a straight line's) counts.
TRect WidenRect(const TRect& a, const TRect& b);

// Makes a symbol of the active view's selection (one undo step) and opens its properties.
// A selection holding a symbol, also inside a group, is refused with SymbolOfSymbolsMessage and
// changes nothing.
void MakeSymbolFromSelection();
// Breaks every selected symbol into its objects, selected where they were drawn; one undo step,
// none when no symbol is selected.
void BreakSelectedSymbols();
// The objects of the symbol go onto the view's page, placed in the symbol's bounds and selected;
// the symbol and its labels are deleted.
void BreakOneSymbol(TAfxSymbolObj& symbol, TAfxDocumentView& view);
// The properties dialog for the first selected symbol of the active view.
void ShowSymbolPropertiesDialog();

// Afterwards no label of the list names a symbol outside it, and no symbol of it keeps a label
// outside it.
void DetachLabelsOutside(const std::vector<TAfxDocumentObj*>& list);
// The position of the first symbol among the first page's objects; 0 when there is none.
int FirstSymbolIndex(const TAfxDocument& document);
// From the point to the rotated anchor of the first symbol (the first object when there is no
// symbol); (0, 0) for an empty page.
TPoint FirstSymbolOffset(const TAfxDocument& document, TPoint point);

} // namespace tsx
