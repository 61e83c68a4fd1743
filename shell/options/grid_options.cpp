/*
 * Holds the grid defaults in force and the dialog's working copy, and loads both from the ini file
 * so that they start out equal.
 */
#include "shell/options/grid_options.h"

#include "platform/ini_file.h"

#include <algorithm>

namespace tsx {

TGridDefaults GridDefaults;
TGridDefaults WorkingGridDefaults;

void LoadGridDefaults(const TIniFile& ini)
{
  // A fresh value supplies each key's fallback, so the built-in defaults are kept in the struct
  // alone.
  const TGridDefaults d;
  TGridDefaults& g = GridDefaults;
  g.Metric = ini.ReadBool(DefaultSettingsSection, "GridMetric", d.Metric);
  g.Snap = ini.ReadBool(DefaultSettingsSection, "GridSnap", d.Snap);
  g.View = ini.ReadBool(DefaultSettingsSection, "GridView", d.View);
  g.Foreground = ini.ReadBool(DefaultSettingsSection, "GridForeground", d.Foreground);
  g.ObjectSnap = ini.ReadBool(DefaultSettingsSection, "GridObjectSnap", d.ObjectSnap);
  // Limited before it narrows to 16 bits, so that 65537 cannot come back as 1.
  const int divisions = ini.ReadInteger(DefaultSettingsSection, "GridSubDivisions", d.SubDivisions);
  // A stored 0 becomes 1 and 500 becomes 40.
  g.SubDivisions = int16_t(std::clamp<int>(divisions, MinGridSubDivisions, MaxGridSubDivisions));
  WorkingGridDefaults = g;
}

} // namespace tsx
