/*
 * Enters wires and junctions in the stream and default-layer tables, and wires in the object-kind
 * table, then readies the wire tool and clears two conversion flags.
 */
#include "pcb/circuit/circuit_classes.h"

#include "framework/document/object_kinds.h"
#include "framework/stream/persistent.h"
#include "pcb/circuit/junction_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/pcb_layers.h"

namespace tsx {

void RegisterWireClasses()
{
  RegisterStreamClass(WireClassId, TWireObj::StaticClass());
  RegisterStreamClass(WireJunctionClassId, TWireJunctionObj::StaticClass());
  RegisterObjectKind(TWireObj::StaticClass(), TObjectKind::Wire);
  RegisterDefaultLayer(TWireObj::StaticClass(), [](int16_t) { return CircuitLayer; });
  RegisterDefaultLayer(TWireJunctionObj::StaticClass(), [](int16_t) { return PinLayer; });
  // Called for its effect: the first call constructs the tool, and later calls return the same
  // one.
  WireTool();
  CircuitConversion().NetAnalysisMode = false;
  CircuitConversion().JunctionUpdatesSuspended = false;
}

} // namespace tsx
