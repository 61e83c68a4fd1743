#pragma once
// A component's library item: read from its library file, and its objects brought into the new
// layout through a store of the conversion's own, so that neither the user's system clipboard nor
// the program's clipboard is touched by a conversion.
#include "platform/types.h"

#include <string>
#include <vector>

namespace tsx {

class TAfxClipboard;
class TAfxDocument;
class TAfxDocumentObj;
class TMakePcbComponent;
struct TMakePcbState;

// Frees the item loaded before, then reads item `index` of the listed library into state.Item.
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
std::vector<TAfxDocumentObj*> PasteLibraryItem(TMakePcbState& state, TMakePcbComponent& component,
                                               TPoint insertionPoint, TPoint symbolOffset);

} // namespace tsx
