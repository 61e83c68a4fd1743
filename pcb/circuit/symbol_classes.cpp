/*
 * Registers symbols and pins as stream classes and object kinds, gives pins their default layer,
 * and starts the pin proposals at PCB pin 1.
 */
#include "pcb/circuit/circuit_classes.h"

#include "framework/document/object_kinds.h"
#include "framework/stream/persistent.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/pin_tool.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_layers.h"

namespace tsx {

void RegisterSymbolObjects()
{
  RegisterStreamClass(SymbolObjClassId, TAfxSymbolObj::StaticClass());
  RegisterStreamClass(PinObjClassId, TPinObj::StaticClass());
  RegisterDefaultLayer(TPinObj::StaticClass(), [](int16_t) { return PinLayer; });
  RegisterObjectKind(TAfxSymbolObj::StaticClass(), TObjectKind::Symbol);
  RegisterObjectKind(TPinObj::StaticClass(), TObjectKind::Pin);
  DefaultPinKind() = pkPcb;
  DefaultPinNumber() = 1;
  // Called for its effect: the first call constructs the tool.
  PinTool();
}

} // namespace tsx
