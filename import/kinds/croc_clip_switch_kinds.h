/*
 * Names a distinct type for each switch and relay by giving its class name to a shared template,
 * which supplies the behaviour. AddSwitchKinds registers these types and decides which variants
 * are placed as another kind.
 */
#pragma once
// The classic switch kinds: toggle and push switches of one or two poles, and the relays.
#include "import/kinds/croc_clip_classic_obj.h"

namespace tsx {

// Only a reference to the set is needed here, so its definition stays out of this header.
class TCrocClipClassicKindSet;

using TCrocClipDPDTObj = TCrocClipClassicObj<"TCrocClipDPDTObj">;
using TCrocClipDPSTObj = TCrocClipClassicObj<"TCrocClipDPSTObj">;
using TCrocClipPushBreakObj = TCrocClipClassicObj<"TCrocClipPushBreakObj">;
using TCrocClipPushBreakVObj = TCrocClipClassicObj<"TCrocClipPushBreakVObj">;
using TCrocClipPushMakeObj = TCrocClipClassicObj<"TCrocClipPushMakeObj">;
using TCrocClipPushMakeVObj = TCrocClipClassicObj<"TCrocClipPushMakeVObj">;
using TCrocClipRelayDPDTObj = TCrocClipClassicObj<"TCrocClipRelayDPDTObj">;
using TCrocClipRelaySPDTObj = TCrocClipClassicObj<"TCrocClipRelaySPDTObj">;
using TCrocClipSPDTObj = TCrocClipClassicObj<"TCrocClipSPDTObj">;
using TCrocClipSPDTXObj = TCrocClipClassicObj<"TCrocClipSPDTXObj">;
using TCrocClipSPSTObj = TCrocClipClassicObj<"TCrocClipSPSTObj">;
using TCrocClipSPSTVObj = TCrocClipClassicObj<"TCrocClipSPSTVObj">;

// Adds to the set it is given; the V forms and TCrocClipSPDTXObj are registered under their base
// switches.
void AddSwitchKinds(TCrocClipClassicKindSet& set);

} // namespace tsx
