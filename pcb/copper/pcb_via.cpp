/*
 * Reuses the pad's creation and reading, then puts a new via on the through layer and refuses a
 * record on another.
 */
#include "pcb/copper/pcb_via.h"

#include "pcb/copper/pcb_layers.h"

namespace tsx {

void TViaObj::CreatePadAt(TPoint p)
{
  TPCBPadObj::CreatePadAt(p);
  Layer = ThroughLayer;
}

void TViaObj::Load(TStream& s)
{
  TPCBPadObj::Load(s);
  if (Layer != ThroughLayer) throw EAfxFileLoadFailed();
}

void TViaObj::LoadCopy(TStream& s)
{
  TPCBPadObj::LoadCopy(s);
  if (Layer != ThroughLayer) throw EAfxFileLoadFailed();
}

} // namespace tsx
