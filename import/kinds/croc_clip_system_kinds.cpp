/*
 * Registers the later sensors and system outputs as aliases of the classic logic input, logic
 * output and motor. Sensor and Output fix the alias and the single terminal, and Sensing builds
 * the record from the leading object's class name and the counts of words and texts that follow.
 */
#include "import/kinds/croc_clip_system_kinds.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_classic_kind_set.h"
#include "import/kinds/croc_clip_logic_kinds.h"
#include "import/kinds/croc_clip_output_kinds.h"

namespace tsx {

namespace {
// O(sensed) H, then `words` words and `texts` kept texts.
TCrocClipClassicRecord Sensing(const char* sensed, int16_t words, int texts = 0)
{
  // A null name still gives one lead, with id 0, and not an empty list, so the record keeps a
  // place for the leading object even where no class is expected.
  return {.Leads = {sensed ? FindCrocClipClassId(sensed) : 0}, .TrailWords = words, .Texts = texts};
}

// The alias is fixed to the logic input, so a sensor that should be placed as anything else cannot
// go through this helper.
template <class T>
void Sensor(TCrocClipClassicKindSet& set, const char* sensed, int16_t words, int texts = 0)
{
  set.As<T, TCrocClipLogicInObj>({.Terminals = 1}, Sensing(sensed, words, texts));
}

template <class T>
void Output(TCrocClipClassicKindSet& set, const char* shown, int16_t words, int texts = 0)
{
  set.As<T, TCrocClipLogicOutObj>({.Terminals = 1}, Sensing(shown, words, texts));
}
} // namespace

void AddSystemKinds(TCrocClipClassicKindSet& set)
{
  Sensor<TCrocClipCoinSensorObj>(set, "CCoinHeight", 2);
  Sensor<TCrocClipLightSensorObj>(set, "CSun", 4, 2);
  Sensor<TCrocClipMoistureSensorObj>(set, "CRain", 1);
  Sensor<TCrocClipPressureSensorObj>(set, "CFootHeight", 1);
  Sensor<TCrocClipPushSwitchSensorObj>(set, "CPushSwitch", 2);
  Sensor<TCrocClipSoundSensorObj>(set, "CNoiseLevel", 14);
  Sensor<TCrocClipSwitchSensorObj>(set, "CLatch", 2);
  Output<TCrocClipSystemAlarmObj>(set, nullptr, 4);
  Output<TCrocClipSystemCanObj>(set, nullptr, 10);
  Output<TCrocClipSystemHeaterObj>(set, nullptr, 4);
  Output<TCrocClipSystemLampObj>(set, nullptr, 4);
  Output<TCrocClipSystemMessageObj>(set, "CFlowMeterMessage", 4, 2);
  // Registered directly because Output would place it as a logic output; it also has two terminals
  // where the helpers give one.
  set.As<TCrocClipSystemMotorObj, TCrocClipMotorObj>({.Terminals = 2}, Sensing(nullptr, 2));
  Sensor<TCrocClipReedSensorObj>(set, "CWindow", 2);
  Sensor<TCrocClipTempSensorObj>(set, "CThermometer", 14);
  Sensor<TCrocClipTiltSensorObj>(set, "CPinball", 2);
}

} // namespace tsx
