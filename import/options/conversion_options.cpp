/*
 * Converts option sets to and from ini sections and keeps the shared sets in memory. Reading
 * brings numbers that are out of range back into it, so later code can rely on the ranges. Each
 * accessor returns a reference to one static set: a change through it lasts and is seen by every
 * later caller. The working sets are separate objects, so editing them leaves the stored ones as
 * they were.
 */
#include "import/options/conversion_options.h"

#include "platform/ini_file.h"

#include <algorithm>

namespace tsx {

namespace {

int16_t Clamped(int v, int low, int high)
{
  // Clamping comes before narrowing: a stored 70000 for a range of 10 to 1000 becomes 1000, where
  // the cast alone would wrap it to 4464.
  return int16_t(std::clamp(v, low, high));
}

} // namespace

const char* ConversionStyleName(int style)
{
  // Raising ConversionStyleCount without adding a name leaves a null pointer at the end of the
  // table.
  static const char* const names[ConversionStyleCount] = {
      "Normal (Default)", "Real World", "Corvane Classic", "Artwork", "Artwork (Silk Screen)"};
  return style >= 0 && style < ConversionStyleCount ? names[style] : "";
}

TConversionOptions ReadConversionOptions(const TIniFile& ini, const std::string& section)
{
  TConversionOptions o;
  o.AddLabels = ini.ReadBool(section, "AddLabels", true);
  o.AutoNumber = ini.ReadBool(section, "AutoNumber", true);
  o.AutoPlace = ini.ReadBool(section, "AutoPlace", true);
  o.CompactLevel = Clamped(ini.ReadInteger(section, "CompactLevel", 2), 0, 4);
  o.BoardMargin = Clamped(ini.ReadInteger(section, "VazarAdiroMargin", 1), 0, 4);
  o.AutoRoute = ini.ReadBool(section, "AutoRoute", true);
  o.AddBoard = ini.ReadBool(section, "AddVazarAdiro", true);
  int connections = ini.ReadInteger(section, "Connections", 2);
  // Not clamped: a stored -1 or 7 becomes 2, net connections, rather than the nearest value.
  if (connections < 0 || connections > 2) connections = 2;
  o.AddConnections = connections > 0;
  o.ConnectionsAsNets = connections == 2;
  o.TrackWidth = Clamped(ini.ReadInteger(section, "TrackWidth", 20), 10, 1000);
  o.UseStyle = ini.ReadBool(section, "UseStyle", true);
  o.Style = Clamped(ini.ReadInteger(section, "Style", 4), 0, 4);
  return o;
}

int ConnectionsValue(const TConversionOptions& options)
{
  // ConnectionsAsNets is not stored when connections are off; 0 reads back with both flags false.
  if (!options.AddConnections) return 0;
  return options.ConnectionsAsNets ? 2 : 1;
}

bool WriteConversionOptions(TIniFile& ini, const std::string& section,
                            const TConversionOptions& o)
{
  bool ok = ini.WriteBool(section, "AutoPlace", o.AutoPlace);
  // The write stands before ok, so a failed key does not keep the later ones from being written.
  ok = ini.WriteInteger(section, "CompactLevel", o.CompactLevel) && ok;
  ok = ini.WriteInteger(section, "VazarAdiroMargin", o.BoardMargin) && ok;
  ok = ini.WriteBool(section, "AddLabels", o.AddLabels) && ok;
  ok = ini.WriteBool(section, "AutoNumber", o.AutoNumber) && ok;
  ok = ini.WriteBool(section, "AddVazarAdiro", o.AddBoard) && ok;
  ok = ini.WriteInteger(section, "Connections", ConnectionsValue(o)) && ok;
  ok = ini.WriteInteger(section, "TrackWidth", o.TrackWidth) && ok;
  ok = ini.WriteBool(section, "AutoRoute", o.AutoRoute) && ok;
  ok = ini.WriteBool(section, "UseStyle", o.UseStyle) && ok;
  ok = ini.WriteInteger(section, "Style", o.Style) && ok;
  return ok;
}

TConversionOptions& CircuitDiagramOptions()
{
  static TConversionOptions o;
  return o;
}

TConversionOptions& CrocodileClipsOptions()
{
  static TConversionOptions o;
  return o;
}

TConversionOptions& MakePcbWorkingOptions()
{
  static TConversionOptions o;
  return o;
}

TConversionOptions& CrocodileClipsWorkingOptions()
{
  static TConversionOptions o;
  return o;
}

void ReadCircuitDiagramOptions(const TIniFile& ini)
{
  CircuitDiagramOptions() = ReadConversionOptions(ini, CircuitDiagramSection);
}

bool WriteCircuitDiagramOptions(TIniFile& ini)
{
  return WriteConversionOptions(ini, CircuitDiagramSection, CircuitDiagramOptions());
}

} // namespace tsx
