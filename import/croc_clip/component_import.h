#pragma once
// The first stage of the circuit import's conversion: every component to import becomes the PCB
// symbol its alias names, pasted where the placement puts it, turned like the component and
// labelled with its value. Gates of one package share its symbol; ICs get their supply
// connections (power_connectors.h).
#include <string>

namespace tsx {

class TCrocClipBaseObj;
class TCrocClipBaseComponentObj;
struct TImportAliasSlot;
struct TCrocClipConversion;

// Visits the circuit's objects from the last to the first. A component whose symbol ID, library
// or library item cannot be used, or that does not fit on the layout, is reported and left out
// (its import flag cleared); the others follow.
void ImportCrocClipComponents(TCrocClipConversion& state);

// The component's display name with its ampersands doubled, as the messages name it.
std::string CrocClipMessageName(const TCrocClipBaseObj& component);
// The chosen choice of the component's alias; nil for a kind without one.
const TImportAliasSlot* ChosenAliasSlot(const TCrocClipBaseComponentObj& component);

} // namespace tsx
