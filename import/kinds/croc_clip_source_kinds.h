#pragma once
// The classic supply, source and meter kinds: batteries, supply rails and rail ends, the earth,
// pulse, sine and slide sources, ammeters and voltmeters, and the later battery and voltage rail
// that are placed as the classic ones.
#include "import/kinds/croc_clip_classic_obj.h"

namespace tsx {

class TCrocClipClassicKindSet;

using TCrocClipAmmeterObj = TCrocClipClassicObj<"TCrocClipAmmeterObj">;
using TCrocClipAmmeterHObj = TCrocClipClassicObj<"TCrocClipAmmeterHObj">;
using TCrocClipBatteryObj = TCrocClipClassicObj<"TCrocClipBatteryObj">;
using TCrocClipBatteryDObj = TCrocClipClassicObj<"TCrocClipBatteryDObj">;
using TCrocClipBatteryLObj = TCrocClipClassicObj<"TCrocClipBatteryLObj">;
using TCrocClipBatteryRObj = TCrocClipClassicObj<"TCrocClipBatteryRObj">;
using TCrocClipEarthObj = TCrocClipClassicObj<"TCrocClipEarthObj">;
using TCrocClipRailEndObj = TCrocClipClassicObj<"TCrocClipRailEndObj">;
using TCrocClipRailEndLObj = TCrocClipClassicObj<"TCrocClipRailEndLObj">;
using TCrocClipVNegObj = TCrocClipClassicObj<"TCrocClipVNegObj">;
using TCrocClipVoltmeterObj = TCrocClipClassicObj<"TCrocClipVoltmeterObj">;
using TCrocClipVoltmeterHObj = TCrocClipClassicObj<"TCrocClipVoltmeterHObj">;
using TCrocClipVPosObj = TCrocClipClassicObj<"TCrocClipVPosObj">;
using TCrocClipVPulseObj = TCrocClipClassicObj<"TCrocClipVPulseObj">;
using TCrocClipVSineObj = TCrocClipClassicObj<"TCrocClipVSineObj">;
using TCrocClipVSlideObj = TCrocClipClassicObj<"TCrocClipVSlideObj">;
using TCrocClipVZeroObj = TCrocClipClassicObj<"TCrocClipVZeroObj">;
using TCrocClipBattery9VObj = TCrocClipClassicObj<"TCrocClipBattery9VObj">;
using TCrocClipVoltRailObj = TCrocClipClassicObj<"TCrocClipVoltRailObj">;

void AddSourceKinds(TCrocClipClassicKindSet& set);

} // namespace tsx
