#pragma once
// The ready-made parts of the Design-and-Make import: the two part libraries, the item of each
// block kind found by its name, loaded silently, pasted so that a chosen point of it lands on a
// target point, and the pins of a part read in its own coordinates. Pasting goes through a store
// of the import's own: neither the user's clipboard nor the program's is touched.
#include "platform/types.h"

#include <string>

namespace tsx {

class TAfxCustomGroupObj;
class TAfxDocument;
class TAfxDocumentObj;
struct TDesignAndMakeState;

// File base names of the part libraries: circuit-diagram parts and PCB parts.
constexpr const char* CircuitPartLibrary = "pelndsch";
constexpr const char* PcbPartLibrary = "pelnddio";

// A pin the part does not have.
constexpr TPoint MissingPinPosition{-5678, -5678};

std::string PartLibraryName(bool circuit);
// The index of the item named `kindName` in the part library (any loaded library, listed or not);
// false when the library is not loaded, the name is empty or no item has that name.
bool FindPartLibraryItem(bool circuit, const std::string& kindName, int& index);
// Frees the item loaded before and loads the item into state.Item without a message. An item
// whose page is empty counts as loaded; one that cannot be read does not.
bool LoadPartLibraryItem(TDesignAndMakeState& state, const std::string& libraryName, int index);
// Pastes the loaded item so that itemPoint lands on target; answers the import page's object
// that was object n of the item (nil when nothing was pasted).
TAfxDocumentObj* PastePartAt(TDesignAndMakeState& state, TPoint target, TPoint itemPoint, int n);
// The centre of the group's first member pin of the kind and number (origin and system-block
// pins match any number), scaled to the group's size and placed at its top-left;
// MissingPinPosition without such a pin.
TPoint SymbolPinPositionByKind(const TAfxCustomGroupObj& group, uint8_t kind, int16_t number);
// Each member placed where the group draws it and put on the group's page; the group is deleted.
void UngroupIntoDocument(TAfxDocument& document, TAfxCustomGroupObj& group);

} // namespace tsx
