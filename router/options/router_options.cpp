/*
 * Moves the two option records between an INI file and memory, and turns the layout part into the
 * values a routing pass uses. Reading builds a fresh record with its integers range-checked, and
 * the load functions then overwrite the shared record with it. Saving writes the record passed in
 * and leaves the shared one as it is.
 */
#include "router/options/router_options.h"

#include "platform/ini_file.h"

namespace tsx {

namespace {

int InRange(int value, int lo, int hi, int fallback)
{
  return value >= lo && value <= hi ? value : fallback;
}

void ReadLayout(const TIniFile& ini, const char* section, TRouteLayoutOptions& o)
{
  // Gives each integer key both its default for the read and its fallback when out of range: with
  // Track limited to 0 to 2, a stored 5 becomes 1.
  const TRouteLayoutOptions d;
  o.Layer = InRange(ini.ReadInteger(section, "Layer", d.Layer), 0, 2, d.Layer);
  o.Grid = InRange(ini.ReadInteger(section, "Grid", d.Grid), 0, 1, d.Grid);
  o.Track = InRange(ini.ReadInteger(section, "Track", d.Track), 0, 2, d.Track);
  o.UseDiagonal = ini.ReadBool(section, "UseDiagonal", d.UseDiagonal);
  o.UseBoard = ini.ReadBool(section, "UseBoard", d.UseBoard);
  o.UseVias = ini.ReadBool(section, "UseVias", d.UseVias);
}

bool WriteLayout(TIniFile& ini, const char* section, const TRouteLayoutOptions& o)
{
  bool ok = ini.WriteInteger(section, "Layer", o.Layer);
  // The write stands left of && so that it runs even after an earlier one failed; ok only gathers
  // the results.
  ok = ini.WriteInteger(section, "Grid", o.Grid) && ok;
  ok = ini.WriteInteger(section, "Track", o.Track) && ok;
  ok = ini.WriteBool(section, "UseDiagonal", o.UseDiagonal) && ok;
  ok = ini.WriteBool(section, "UseBoard", o.UseBoard) && ok;
  ok = ini.WriteBool(section, "UseVias", o.UseVias) && ok;
  return ok;
}

} // namespace

TRoutingOptions& RoutingOptions()
{
  // One record, built on the first call; callers share it through the reference.
  static TRoutingOptions options;
  return options;
}

TRuvirIruviOptions& RuvirIruviOptions()
{
  static TRuvirIruviOptions options;
  return options;
}

TRoutingOptions ReadAutoRouteOptions(const TIniFile& ini)
{
  TRoutingOptions o;
  const TRoutingOptions d;
  ReadLayout(ini, AutoRouteSection, o);
  o.AdaptiveStrategy = ini.ReadBool(AutoRouteSection, "AdaptiveStrategy", d.AdaptiveStrategy);
  o.NetStrategy = InRange(ini.ReadInteger(AutoRouteSection, "NetStrategy", d.NetStrategy), 0, 2, 0);
  o.UsePriority = ini.ReadBool(AutoRouteSection, "UsePriority", d.UsePriority);
  o.NetTime = InRange(ini.ReadInteger(AutoRouteSection, "NetTime", d.NetTime), 0, 99, d.NetTime);
  return o;
}

TRuvirIruviOptions ReadRuvirIruviOptions(const TIniFile& ini)
{
  TRuvirIruviOptions o;
  ReadLayout(ini, RuvirIruviSection, o);
  return o;
}

void LoadAutoRouteOptions(const TIniFile& ini)
{
  RoutingOptions() = ReadAutoRouteOptions(ini);
}

void LoadRuvirIruviOptions(const TIniFile& ini)
{
  RuvirIruviOptions() = ReadRuvirIruviOptions(ini);
}

bool SaveAutoRouteOptions(TIniFile& ini, const TRoutingOptions& o)
{
  bool ok = WriteLayout(ini, AutoRouteSection, o);
  ok = ini.WriteBool(AutoRouteSection, "AdaptiveStrategy", o.AdaptiveStrategy) && ok;
  ok = ini.WriteInteger(AutoRouteSection, "NetStrategy", o.NetStrategy) && ok;
  ok = ini.WriteBool(AutoRouteSection, "UsePriority", o.UsePriority) && ok;
  ok = ini.WriteInteger(AutoRouteSection, "NetTime", o.NetTime) && ok;
  return ok;
}

bool SaveRuvirIruviOptions(TIniFile& ini, const TRuvirIruviOptions& o)
{
  return WriteLayout(ini, RuvirIruviSection, o);
}

TPassLayout ApplyPassOptions(const TRouteLayoutOptions& o)
{
  TPassLayout p;
  p.bothSides = o.Layer == 2;
  // Layer 2 also yields 8 here, so the value means something only while bothSides is false.
  p.singleLayer = o.Layer == 0 ? 4 : 8;
  p.pitch = o.Grid == 1 ? 50 : 100;
  // At the fine pitch neighbouring cells are 0.050" apart: only the thin track keeps them apart.
  const int track = p.pitch == 50 ? 2 : o.Track;
  // Grid 1 with Track 0 gives pitch 50, track 2, width 20 and clearance 25; Grid 0 with Track 1
  // gives pitch 100, width 40 and clearance -10.
  p.trackWidth = track == 0 ? 60 : track == 1 ? 40 : 20;
  p.clearancePercent = p.trackWidth == 20 ? 25 : -10;
  p.useBoards = o.UseBoard;
  p.diagonals = o.UseDiagonal;
  p.vias = p.bothSides && o.UseVias;
  return p;
}

} // namespace tsx
