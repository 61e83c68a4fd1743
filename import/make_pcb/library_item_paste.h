#pragma once
// A part's library item: read from its library file, and its objects brought into the new
// layout through a store of the conversion's own, so that neither the user's system clipboard nor
// the program's clipboard is touched by a conversion. Make PCB and the circuit import share it.
#include "platform/types.h"

#include <string>
#include <vector>

namespace tsx {

class TAfxClipboard;
class TAfxDocument;
class TAfxDocumentObj;
class TAfxSymbolObj;
class TMakePcbComponent;
struct TConversionLayout;
struct TMakePcbState;

// How the messages of a failed read name what the item was for: "component 'R1'" and "The
// component has been removed.", or "connector component" and "The connection has been removed.".
struct TLibraryItemUse
{
  std::string Subject;
  std::string Removed;
  std::string LibraryShown; // the library's name as the messages show it
};

// Frees the item loaded before, then reads item `index` of the listed library into layout.Item.
// Answers the message that tells why it cannot be used (no library, an index out of range, an
// unreadable item or one without objects), or an empty text when it can.
std::string LoadLibraryItem(TConversionLayout& layout, const std::string& libraryName, int index,
                            const TLibraryItemUse& use);

// The same for a Make PCB component: LoadLibraryItem, a failure reported and the component
// taken out of the run; answers whether the item can be used.
// A missing library, an index out of range, an unreadable item or one without objects is
// reported and takes the component out of the run; answers whether the item can be used.
bool LoadComponentLibraryItem(TMakePcbState& state, TMakePcbComponent& component,
                              const std::string& libraryName, int index);

// Copies every object of the document into the store, the application linking its symbols' gates
// first.
void CopyDocumentToClipboard(TAfxDocument& document, TAfxClipboard& store);

// The paste offset that puts the item's first symbol's reference point, which lies
// `symbolOffset` from the item's origin, on `insertionPoint`.
TPoint ItemPasteOffset(TPoint insertionPoint, TPoint symbolOffset);

// Pastes every object of the item document into the target, moved by the offset, through a store
// of its own; answers the pasted objects in the item's order (none for an empty item).
std::vector<TAfxDocumentObj*> PasteDocumentObjects(TAfxDocument& item, TAfxDocument& target,
                                                   TPoint pasteOffset);

// Pastes the loaded item into the layout so that its first symbol's reference point lands on the
// insertion point; the pasted objects are appended to the page in the item's order.
std::vector<TAfxDocumentObj*> PasteLibraryItem(TConversionLayout& layout, TPoint insertionPoint,
                                               TPoint symbolOffset);

// Object n of the loaded item's page when it is a symbol; nil otherwise.
TAfxSymbolObj* LoadedItemSymbol(const TConversionLayout& layout, int n);
// The value goes into the loaded item's symbol n (cut to its limit) and its value label, so that
// the paste carries it; nothing for an empty value.
void CopyValueToLoadedSymbol(TConversionLayout& layout, const std::string& value, int n);

} // namespace tsx
