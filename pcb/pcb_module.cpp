/*
 * Runs the registrations of tracks, pads, symbol objects and wires one after another, then
 * initialises component numbering.
 */
#include "pcb/pcb_module.h"

#include "pcb/circuit/circuit_classes.h"
#include "pcb/circuit/numbering.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/track_classes.h"

namespace tsx {

void InitPcbModule()
{
  RegisterTrackClasses();
  RegisterPadClasses();
  RegisterSymbolObjects();
  RegisterWireClasses();
  InitComponentNumbering();
}

} // namespace tsx
