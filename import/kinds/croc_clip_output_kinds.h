#pragma once
// The classic output kinds: lamps, the buzzer and motors, and the later motor driven by the
// mechanics that is placed as the classic motor.
#include "import/kinds/croc_clip_classic_obj.h"

namespace tsx {

class TCrocClipClassicKindSet;

using TCrocClipBulbObj = TCrocClipClassicObj<"TCrocClipBulbObj">;
using TCrocClipBulbHObj = TCrocClipClassicObj<"TCrocClipBulbHObj">;
using TCrocClipBuzzerObj = TCrocClipClassicObj<"TCrocClipBuzzerObj">;
using TCrocClipMotorObj = TCrocClipClassicObj<"TCrocClipMotorObj">;
using TCrocClipMotorHObj = TCrocClipClassicObj<"TCrocClipMotorHObj">;
using TCrocClipMotorEMObj = TCrocClipMotorEMKindObj<"TCrocClipMotorEMObj">;
using TCrocClipMotorEMHObj = TCrocClipMotorEMKindObj<"TCrocClipMotorEMHObj">;

void AddOutputKinds(TCrocClipClassicKindSet& set);

} // namespace tsx
