#pragma once
// The later sensors and "system" outputs, placed as the classic logic input, logic output or
// motor is; each reads the object it senses or shows before its header.
#include "import/kinds/croc_clip_classic_obj.h"

namespace tsx {

class TCrocClipClassicKindSet;

using TCrocClipCoinSensorObj = TCrocClipClassicObj<"TCrocClipCoinSensorObj">;
using TCrocClipLightSensorObj = TCrocClipClassicObj<"TCrocClipLightSensorObj">;
using TCrocClipMoistureSensorObj = TCrocClipClassicObj<"TCrocClipMoistureSensorObj">;
using TCrocClipPressureSensorObj = TCrocClipClassicObj<"TCrocClipPressureSensorObj">;
using TCrocClipPushSwitchSensorObj = TCrocClipClassicObj<"TCrocClipPushSwitchSensorObj">;
using TCrocClipSoundSensorObj = TCrocClipClassicObj<"TCrocClipSoundSensorObj">;
using TCrocClipSwitchSensorObj = TCrocClipClassicObj<"TCrocClipSwitchSensorObj">;
using TCrocClipSystemAlarmObj = TCrocClipClassicObj<"TCrocClipSystemAlarmObj">;
using TCrocClipSystemCanObj = TCrocClipClassicObj<"TCrocClipSystemCanObj">;
using TCrocClipSystemHeaterObj = TCrocClipClassicObj<"TCrocClipSystemHeaterObj">;
using TCrocClipSystemLampObj = TCrocClipClassicObj<"TCrocClipSystemLampObj">;
using TCrocClipSystemMessageObj = TCrocClipClassicObj<"TCrocClipSystemMessageObj">;
using TCrocClipSystemMotorObj = TCrocClipClassicObj<"TCrocClipSystemMotorObj">;
using TCrocClipReedSensorObj = TCrocClipClassicObj<"TCrocClipReedSensorObj">;
using TCrocClipTempSensorObj = TCrocClipClassicObj<"TCrocClipTempSensorObj">;
using TCrocClipTiltSensorObj = TCrocClipClassicObj<"TCrocClipTiltSensorObj">;

// After the logic and output kinds, whose aliases these share.
void AddSystemKinds(TCrocClipClassicKindSet& set);

} // namespace tsx
