/*
 * Moves the default line and fill styles between the settings file, the shared style state and the
 * shape defaults. Loading fills all three from one clamped value, so they agree afterwards; saving
 * writes only the default copy in the state, so an edited copy must be copied there first.
 */
#include "drawing/shapes/style_settings.h"

#include "drawing/shapes/shape_defaults.h"
#include "framework/app/ini_locations.h"
#include "framework/app/wait_cursor.h"
#include "platform/ini_file.h"

#include <algorithm>

namespace tsx {

TShapeStyleState& ShapeStyleState()
{
  // One state for the whole program, made at the first call.
  static TShapeStyleState state;
  return state;
}

void LoadDefaultLineStyle(const TIniFile& ini)
{
  TShapeDefaults& d = ShapeDefaults();
  TLineSettings s;
  s.Colour = ini.ReadInteger(StyleSettingsSection, "LineColour", d.PenColour);
  // Clamped as an int before it is narrowed: 65537 becomes 10, whereas narrowing first would wrap
  // it to 1. A negative width becomes 0.
  s.Width = int16_t(std::clamp(ini.ReadInteger(StyleSettingsSection, "LineWidth", d.PenWidth), 0,
                               MaxLineWidthSetting));
  s.Style = uint8_t(std::clamp(ini.ReadInteger(StyleSettingsSection, "LineStyle", d.PenStyle), 0,
                               MaxLineStyleSetting));
  s.Round = ini.ReadBool(StyleSettingsSection, "LineRound", d.Rounded);
  TShapeStyleState& st = ShapeStyleState();
  st.DefaultLine = st.EditedLine = s;
  d.PenColour = s.Colour;
  d.PenWidth = s.Width;
  d.PenStyle = s.Style;
  d.Rounded = s.Round;
}

void LoadDefaultFillStyle(const TIniFile& ini)
{
  TShapeDefaults& d = ShapeDefaults();
  TFillSettings s;
  s.Colour = ini.ReadInteger(StyleSettingsSection, "FillColour", d.BrushColour);
  // The fallback is clamped too, so a shape default outside 0 to 7 does not get through either.
  s.Style = uint8_t(std::clamp(ini.ReadInteger(StyleSettingsSection, "FillStyle", d.BrushStyle), 0,
                               MaxFillStyleSetting));
  TShapeStyleState& st = ShapeStyleState();
  st.DefaultFill = st.EditedFill = s;
  d.BrushColour = s.Colour;
  d.BrushStyle = s.Style;
}

bool SaveDefaultLineStyle()
{
  if (!CheckConfigWritable()) return false;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  const TLineSettings& s = ShapeStyleState().DefaultLine;
  bool ok = ini.WriteInteger(StyleSettingsSection, "LineColour", s.Colour);
  // The write stands to the left of && so that it runs even when an earlier one failed; the result
  // is true only if all succeeded.
  ok = ini.WriteInteger(StyleSettingsSection, "LineWidth", s.Width) && ok;
  ok = ini.WriteInteger(StyleSettingsSection, "LineStyle", s.Style) && ok;
  ok = ini.WriteBool(StyleSettingsSection, "LineRound", s.Round) && ok;
  return ok;
}

bool SaveDefaultFillStyle()
{
  if (!CheckConfigWritable()) return false;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  const TFillSettings& s = ShapeStyleState().DefaultFill;
  bool ok = ini.WriteInteger(StyleSettingsSection, "FillColour", s.Colour);
  ok = ini.WriteInteger(StyleSettingsSection, "FillStyle", s.Style) && ok;
  return ok;
}

} // namespace tsx
