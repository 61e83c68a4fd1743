#pragma once
// The command line of route_file: each flag once with a value in its range, one file; anything
// else is refused so that a mistyped flag never routes with other settings than were asked for.
#include "platform/ini_file.h"
#include "router/options/router_options.h"

#include <optional>
#include <string>
#include <vector>

namespace tsx {

inline const char* const RouteFileUsage =
    "usage: route_file [--config CONFIG.INI] [--layer 0|1|2] [--grid 0|1] [--track 0|1|2]\n"
    "                  [--vias 0|1] [--adaptive 0|1] [--literal-vias 0|1] [--save OUT.zqz]\n"
    "                  LAYOUT.zqz\n"
    "       route_file --make N [--largest] [--seed S] OUT.zqz\n"
    "  --config      the [AutoRoute] options to start from, its NetTime limit included\n"
    "                (without it: the built-in options and no time limit)\n"
    "  --layer       0 solder side, 1 component side, 2 both\n"
    "  --grid        0 pitch 0.100\", 1 pitch 0.050\"\n"
    "  --track       0 0.060\", 1 0.040\", 2 0.020\"\n"
    "  --vias        0 or 1: vias between the sides\n"
    "  --adaptive    0 or 1: the adaptive strategy\n"
    "  --literal-vias 0 or 1: the via step as first written\n"
    "  --save        where to save the routed layout\n"
    "  --make        writes a seeded layout of N (1-100000) connections instead\n"
    "  --largest     with --make: on the largest page instead of a Letter page\n"
    "  --seed        with --make: the seed (0-4294967295, default 1)\n";

struct TRouteFileArguments
{
  std::string file;
  std::optional<std::string> config;
  std::optional<std::string> save;
  std::optional<int> layer, grid, track, vias, adaptive, literalVias;
  std::optional<int> make;
  bool largest = false;
  unsigned seed = 1;
};

namespace route_file_detail {

// The whole text as a decimal number in lo..hi, else nothing.
inline std::optional<long long> Number(const std::string& text, long long lo, long long hi)
{
  if (text.empty() || text.size() > 12) return std::nullopt;
  for (const char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const long long v = std::stoll(text);
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

} // namespace route_file_detail

// The arguments after the program's name, or nothing when they are not a valid command line:
// an unknown or repeated flag, a flag without its value, a value out of range, no file or two,
// and the --make flags mixed with the routing ones.
inline std::optional<TRouteFileArguments>
ParseRouteFileArguments(const std::vector<std::string>& args)
{
  using route_file_detail::Number;
  TRouteFileArguments out;
  struct TIntFlag
  {
    const char* name;
    int lo, hi;
    std::optional<int> TRouteFileArguments::*field;
  };
  static const TIntFlag intFlags[] = {
      {"--layer", 0, 2, &TRouteFileArguments::layer},
      {"--grid", 0, 1, &TRouteFileArguments::grid},
      {"--track", 0, 2, &TRouteFileArguments::track},
      {"--vias", 0, 1, &TRouteFileArguments::vias},
      {"--adaptive", 0, 1, &TRouteFileArguments::adaptive},
      {"--literal-vias", 0, 1, &TRouteFileArguments::literalVias},
      {"--make", 1, 100000, &TRouteFileArguments::make},
  };
  bool routing = false, making = false, seeded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      if (!out.file.empty() || a.empty()) return std::nullopt;
      out.file = a;
      continue;
    }
    if (a == "--largest") {
      if (out.largest) return std::nullopt;
      out.largest = making = true;
      continue;
    }
    if (i + 1 >= args.size()) return std::nullopt;
    const std::string& value = args[++i];
    bool known = false;
    for (const TIntFlag& f : intFlags) {
      if (a != f.name) continue;
      known = true;
      const auto v = Number(value, f.lo, f.hi);
      if (!v || (out.*f.field).has_value()) return std::nullopt;
      out.*f.field = int(*v);
      (f.field == &TRouteFileArguments::make ? making : routing) = true;
    }
    if (known) continue;
    if (a == "--seed") {
      const auto v = Number(value, 0, 4294967295LL);
      if (!v || seeded) return std::nullopt;
      out.seed = unsigned(*v);
      seeded = making = true;
    } else if (a == "--config" || a == "--save") {
      std::optional<std::string>& field = a == "--config" ? out.config : out.save;
      if (field || value.empty()) return std::nullopt;
      field = value;
      routing = true;
    } else {
      return std::nullopt;
    }
  }
  if (out.file.empty() || (making && !out.make) || (out.make && routing)) return std::nullopt;
  return out;
}

// The options the routing runs with: the config file's [AutoRoute] as the program reads it (its
// time limit included) or the built-in options without a time limit, then the flags given.
inline TRoutingOptions RouteFileOptions(const TRouteFileArguments& a)
{
  TRoutingOptions o;
  if (a.config)
    o = ReadAutoRouteOptions(TIniFile(*a.config));
  else
    o.NetTime = 0;
  if (a.layer) o.Layer = *a.layer;
  if (a.grid) o.Grid = *a.grid;
  if (a.track) o.Track = *a.track;
  if (a.vias) o.UseVias = *a.vias != 0;
  if (a.adaptive) o.AdaptiveStrategy = *a.adaptive != 0;
  return o;
}

} // namespace tsx
