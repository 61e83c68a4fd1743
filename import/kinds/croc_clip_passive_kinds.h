#pragma once
// The classic passive kinds: resistors, capacitors, inductors, the fuse, light- and
// heat-dependent resistors, potentiometers and the transformer, and the later electrolytic
// capacitor that is placed as the classic one.
#include "import/kinds/croc_clip_classic_obj.h"

namespace tsx {

class TCrocClipClassicKindSet;

using TCrocClipCapacitorObj = TCrocClipClassicObj<"TCrocClipCapacitorObj">;
using TCrocClipCapacitorHObj = TCrocClipClassicObj<"TCrocClipCapacitorHObj">;
using TCrocClipECapacitorDObj = TCrocClipClassicObj<"TCrocClipECapacitorDObj">;
using TCrocClipECapacitorLObj = TCrocClipClassicObj<"TCrocClipECapacitorLObj">;
using TCrocClipECapacitorRObj = TCrocClipClassicObj<"TCrocClipECapacitorRObj">;
using TCrocClipECapacitorUObj = TCrocClipClassicObj<"TCrocClipECapacitorUObj">;
using TCrocClipFuseObj = TCrocClipClassicObj<"TCrocClipFuseObj">;
using TCrocClipInductorObj = TCrocClipClassicObj<"TCrocClipInductorObj">;
using TCrocClipInductorHObj = TCrocClipClassicObj<"TCrocClipInductorHObj">;
using TCrocClipLDRObj = TCrocClipClassicObj<"TCrocClipLDRObj">;
using TCrocClipLDR_LampObj = TCrocClipClassicObj<"TCrocClipLDR_LampObj">;
using TCrocClipPotObj = TCrocClipClassicObj<"TCrocClipPotObj">;
using TCrocClipResistorObj = TCrocClipClassicObj<"TCrocClipResistorObj">;
using TCrocClipResistorHObj = TCrocClipClassicObj<"TCrocClipResistorHObj">;
using TCrocClipTransformerObj = TCrocClipClassicObj<"TCrocClipTransformerObj">;
using TCrocClipThermistorObj = TCrocClipClassicObj<"TCrocClipThermistorObj">;
using TCrocClipVResistorObj = TCrocClipClassicObj<"TCrocClipVResistorObj">;
using TCrocClipECapacitorObj = TCrocClipClassicObj<"TCrocClipECapacitorObj">;

void AddPassiveKinds(TCrocClipClassicKindSet& set);

} // namespace tsx
