/*
 * Gives each semiconductor kind a distinct C++ type by passing its class name to a shared
 * template, so the kinds differ by type while their behaviour comes from that template.
 * AddSemiconductorKinds uses these types as template arguments when it registers them.
 */
#pragma once
// The classic semiconductor kinds: diodes, LEDs, transistors, the thyristor and the zener, and
// the later diode that is placed as the classic one.
#include "import/kinds/croc_clip_classic_obj.h"

namespace tsx {

// A forward declaration is enough because the set is only taken by reference here; the source file
// includes the full definition.
class TCrocClipClassicKindSet;

using TCrocClipDiodeDObj = TCrocClipClassicObj<"TCrocClipDiodeDObj">;
using TCrocClipDiodeLObj = TCrocClipClassicObj<"TCrocClipDiodeLObj">;
using TCrocClipDiodeRObj = TCrocClipClassicObj<"TCrocClipDiodeRObj">;
using TCrocClipDiodeUObj = TCrocClipClassicObj<"TCrocClipDiodeUObj">;
using TCrocClipLEDObj = TCrocClipClassicObj<"TCrocClipLEDObj">;
using TCrocClipLED_GObj = TCrocClipClassicObj<"TCrocClipLED_GObj">;
using TCrocClipLED_YObj = TCrocClipClassicObj<"TCrocClipLED_YObj">;
using TCrocClipLEDHObj = TCrocClipClassicObj<"TCrocClipLEDHObj">;
using TCrocClipLEDH_GObj = TCrocClipClassicObj<"TCrocClipLEDH_GObj">;
using TCrocClipLEDH_YObj = TCrocClipClassicObj<"TCrocClipLEDH_YObj">;
using TCrocClipNPNObj = TCrocClipClassicObj<"TCrocClipNPNObj">;
using TCrocClipNPNBObj = TCrocClipClassicObj<"TCrocClipNPNBObj">;
using TCrocClipPNPObj = TCrocClipClassicObj<"TCrocClipPNPObj">;
using TCrocClipPNPBObj = TCrocClipClassicObj<"TCrocClipPNPBObj">;
using TCrocClipThyristorObj = TCrocClipClassicObj<"TCrocClipThyristorObj">;
using TCrocClipZenerObj = TCrocClipClassicObj<"TCrocClipZenerObj">;
using TCrocClipDiodeObj = TCrocClipClassicObj<"TCrocClipDiodeObj">;

// Changes the set in place, and looks up the class ids of leading objects by name during the call.
void AddSemiconductorKinds(TCrocClipClassicKindSet& set);

} // namespace tsx
