/*
 * Gives every logic kind a distinct type without writing a class for each: the name passed as a
 * template argument is what separates one TCrocClipClassicObj from another. AddLogicKinds then
 * uses these types to add one row per kind to a set. A new kind therefore needs both an alias here
 * and a row there.
 */
#pragma once
// The classic logic and IC kinds: gates, flip-flops, counters, the decoder, the timer, the opamp,
// the clock and the logic input and output.
#include "import/kinds/croc_clip_classic_obj.h"

namespace tsx {

// A forward declaration is enough, because only a reference to the set is used in this header.
class TCrocClipClassicKindSet;

using TCrocClip555Obj = TCrocClipClassicObj<"TCrocClip555Obj">;
using TCrocClip741Obj = TCrocClipClassicObj<"TCrocClip741Obj">;
using TCrocClip741YObj = TCrocClipClassicObj<"TCrocClip741YObj">;
using TCrocClipANDObj = TCrocClipClassicObj<"TCrocClipANDObj">;
using TCrocClipClockObj = TCrocClipClassicObj<"TCrocClipClockObj">;
using TCrocClipCounter10Obj = TCrocClipClassicObj<"TCrocClipCounter10Obj">;
using TCrocClipCounter10BObj = TCrocClipClassicObj<"TCrocClipCounter10BObj">;
using TCrocClipCounter16Obj = TCrocClipClassicObj<"TCrocClipCounter16Obj">;
using TCrocClipDecoderObj = TCrocClipClassicObj<"TCrocClipDecoderObj">;
using TCrocClipDtypeObj = TCrocClipClassicObj<"TCrocClipDtypeObj">;
using TCrocClipInverterObj = TCrocClipClassicObj<"TCrocClipInverterObj">;
using TCrocClipJKObj = TCrocClipClassicObj<"TCrocClipJKObj">;
using TCrocClipLogicInObj = TCrocClipClassicObj<"TCrocClipLogicInObj">;
using TCrocClipLogicOutObj = TCrocClipClassicObj<"TCrocClipLogicOutObj">;
using TCrocClipNANDObj = TCrocClipClassicObj<"TCrocClipNANDObj">;
using TCrocClipNAND3Obj = TCrocClipClassicObj<"TCrocClipNAND3Obj">;
using TCrocClipNAND4Obj = TCrocClipClassicObj<"TCrocClipNAND4Obj">;
using TCrocClipNORObj = TCrocClipClassicObj<"TCrocClipNORObj">;
using TCrocClipORObj = TCrocClipClassicObj<"TCrocClipORObj">;
using TCrocClipRSObj = TCrocClipClassicObj<"TCrocClipRSObj">;
using TCrocClipSchmittObj = TCrocClipClassicObj<"TCrocClipSchmittObj">;
using TCrocClipXORObj = TCrocClipClassicObj<"TCrocClipXORObj">;

// The caller owns the set, which is added to and not cleared first.
void AddLogicKinds(TCrocClipClassicKindSet& set);

} // namespace tsx
