#pragma once
// The supply connections of the circuit import's ICs: a power connector for each supply rail,
// shared by the ICs of one supply type (all share one zero-volt connector), the fixed pin links
// of some counter and decoder ICs, and at the end the connections themselves.
#include <cstdint>
#include <string>

namespace tsx {

class TAfxSymbolObj;
class TCrocClipBaseComponentObj;
struct TCrocClipConversion;

// The connectors of the component's chosen choice for its positive, zero-volt and negative pins,
// then its fixed pin links. Nothing for a component without a placed symbol.
void AddSupplyConnections(TCrocClipConversion& state, TCrocClipBaseComponentObj& component);

// A connector for the component's pin (a PCB pin; 0 or less: none) on the rail (0 positive,
// 1 negative, 2 zero volt) of the supply type (0: the component's own connector). A connector
// that cannot be placed is reported and its connection is not made.
void PlacePowerConnector(TCrocClipConversion& state, TCrocClipBaseComponentObj& component, int pin,
                         int supplyType, int rail, const std::string& connectorID,
                         const std::string& label);
// The fixed links between pins of the component's own symbol for the auto-wire kind (1..7).
void AddAutoWireConnections(TCrocClipConversion& state, TCrocClipBaseComponentObj& component,
                            int kind);
void AddPowerNetItem(TCrocClipConversion& state, TAfxSymbolObj* first, int firstPin,
                     TAfxSymbolObj* second, int secondPin, int priority);

// The symbol ID of a rail's connector: the default choice of the rail kind's alias when it has
// that choice and is imported, else "PWR:RAIL.POS", "PWR:RAIL.NEG" or "PWR:RAIL.ZERO".
std::string RailConnectorSymbolID(int rail);

// "The power connector 'id' does not fit on the PCB layout. The connection has been removed."
std::string PowerConnectorDoesNotFitMessage(const std::string& symbolID);

// Every supply connection becomes a net connection (its priority as routing priority) or a
// track. One whose pin is missing is reported and left out; the others are made.
void ConvertPowerConnections(TCrocClipConversion& state);

} // namespace tsx
