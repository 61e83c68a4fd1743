#pragma once
// The text forms of an alias slot that the settings file and the dialogs use, and their parsers.
// A form holds one value per circuit pin of the kind (`terminals`, at most 16 count). Parsers
// read what they can and never store a value as it stands when no field of the slot can hold it.
#include <string>

namespace tsx {

struct TImportAliasSlot;

// The pin map for circuit pins 1..terminals: "1,2,3".
std::string PinListText(const TImportAliasSlot& slot, int terminals);
// One "1" or "0" per circuit pin.
std::string PriorityListText(const TImportAliasSlot& slot, int terminals);
// Positive pin, negative pin, zero-volt pin, supply type, auto-wire kind: "14,0,7,1,0".
std::string ConnectionsText(const TImportAliasSlot& slot);
std::string GateCountText(const TImportAliasSlot& slot);
// The map of gate g (2..8) for circuit pins 1..terminals.
std::string GateListText(const TImportAliasSlot& slot, int gate, int terminals);

// Values from the left, each up to the next ","; at most the first 16 are read and pins beyond
// the list keep theirs. Value i that is not a number in 0..255 keeps circuit pin i on PCB pin i.
void ParsePinList(const std::string& text, TImportAliasSlot& slot);
// Value i is set unless it reads as the number 0.
void ParsePriorityList(const std::string& text, TImportAliasSlot& slot);
// The five values in the order written; values left out keep theirs. A power pin that is not a
// number in 0..255, a supply type not in 0..3 or an auto-wire kind not in 0..7 becomes 0 (none).
void ParseConnections(const std::string& text, TImportAliasSlot& slot);
// Not a number counts as 1; the count is held to 1..maxGates (the kind's gates per package).
void ParseGateCount(const std::string& text, TImportAliasSlot& slot, int maxGates);
// As ParsePinList, into the map of gate g; a gate outside 2..8 is left alone.
void ParseGateList(const std::string& text, TImportAliasSlot& slot, int gate);

} // namespace tsx
