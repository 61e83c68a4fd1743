/*
 * Moves the default track width and pad settings between the ini file and two sets of values in
 * memory. Loading limits the numbers and fills both the saved set in CopperSettings and the
 * working set in PcbDefaults. Saving writes the saved set only, so a value changed just through
 * SetDefaultPadSettings does not reach the file.
 */
#include "pcb/copper/copper_settings.h"

#include "framework/app/ini_locations.h"
#include "framework/app/wait_cursor.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_units.h"
#include "platform/ini_file.h"

#include <algorithm>

namespace tsx {

namespace {

constexpr const char* Section = "DefaultSettings";

// Limits the value before narrowing it: 70000 cast straight to 16 bits would wrap to 4464 and
// could pass for a real width.
int16_t Limited(int v)
{
  return int16_t(std::clamp(v, int(MinTrackWidth), int(MaxTrackWidth)));
}

} // namespace

TCopperSettings& CopperSettings()
{
  static TCopperSettings s;
  return s;
}

void LoadDefaultTrackWidth(TIniFile& ini)
{
  const int16_t w = Limited(ini.ReadInteger(Section, "TrackWidth", 40));
  CopperSettings().SavedTrackWidth = w;
  PcbDefaults().DefaultTrackWidth = w;
}

void LoadDefaultPadSettings(TIniFile& ini)
{
  TPadSettings s;
  // The style is the value's low byte as a signed number; anything but a style is round.
  const int style = int8_t(uint8_t(ini.ReadInteger(Section, "PadStyle", 0) & 0xFF));
  // Styles 0 to 4 are kept and the rest become 0. A stored 258 has the low byte 2 and is kept as
  // 2; 255 reads as -1 and becomes 0.
  s.Style = uint8_t(style >= 0 && style <= 4 ? style : 0);
  s.Width = Limited(ini.ReadInteger(Section, "PadWidth", 80));
  s.Height = Limited(ini.ReadInteger(Section, "PadHeight", 80));
  s.Hole = Limited(ini.ReadInteger(Section, "PadHole", 40));
  s.HasHole = ini.ReadBool(Section, "PadHasHole", true);
  CopperSettings().SavedPad = s;
  SetDefaultPadSettings(s);
}

bool SaveDefaultTrackWidth()
{
  // Checked before the wait cursor appears and the file is opened, so a refusal leaves both alone.
  if (!CheckConfigWritable()) return false;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  return ini.WriteInteger(Section, "TrackWidth", CopperSettings().SavedTrackWidth);
}

bool SaveDefaultPadSettings()
{
  if (!CheckConfigWritable()) return false;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  const TPadSettings& s = CopperSettings().SavedPad;
  bool ok = ini.WriteInteger(Section, "PadStyle", s.Style);
  // The write stands before "&& ok" so that it runs even after an earlier failure; the other way
  // round, one failed value would skip all that follow.
  ok = ini.WriteInteger(Section, "PadWidth", s.Width) && ok;
  ok = ini.WriteInteger(Section, "PadHeight", s.Height) && ok;
  ok = ini.WriteInteger(Section, "PadHole", s.Hole) && ok;
  ok = ini.WriteBool(Section, "PadHasHole", s.HasHole) && ok;
  return ok;
}

TPadSettings DefaultPadSettings()
{
  const TPcbDefaults& d = PcbDefaults();
  // The values are matched by position, so this order must follow the member order of
  // TPadSettings.
  return {d.DefaultPadStyle, d.DefaultPadWidth, d.DefaultPadHeight, d.DefaultPadHole,
          d.DefaultPadHasHole};
}

void SetDefaultPadSettings(const TPadSettings& s)
{
  TPcbDefaults& d = PcbDefaults();
  d.DefaultPadStyle = s.Style;
  d.DefaultPadWidth = s.Width;
  d.DefaultPadHeight = s.Height;
  d.DefaultPadHole = s.Hole;
  d.DefaultPadHasHole = s.HasHole;
}

} // namespace tsx
