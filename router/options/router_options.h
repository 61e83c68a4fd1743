#pragma once
// The option records of the autorouter ([AutoRoute]) and of RuvirIruvi routing ([RuvirIruvi]):
// read from CONFIG.INI at start-up, edited by their dialogs, copied by a routing when it starts.
#include <cstdint>

namespace tsx {

class TIniFile;

constexpr const char* AutoRouteSection = "AutoRoute";
constexpr const char* RuvirIruviSection = "RuvirIruvi";

// Layer: 0 solder side, 1 component side, 2 both. Grid: 0 pitch 0.100", 1 0.050". Track: 0 0.060",
// 1 0.040", 2 0.020".
struct TRouteLayoutOptions
{
  int Layer = 0;
  int Grid = 0;
  int Track = 1;
  bool UseDiagonal = true;
  bool UseBoard = true;
  bool UseVias = false;
};

struct TRoutingOptions : TRouteLayoutOptions
{
  bool AdaptiveStrategy = true;
  int NetStrategy = 0; // 0 shortest first, 1 longest first, 2 no ordering
  bool UsePriority = true;
  int NetTime = 30; // seconds per connection; 0 none
};

using TRuvirIruviOptions = TRouteLayoutOptions;

TRoutingOptions& RoutingOptions();
TRuvirIruviOptions& RuvirIruviOptions();

// Values outside their ranges take the defaults.
TRoutingOptions ReadAutoRouteOptions(const TIniFile& ini);
TRuvirIruviOptions ReadRuvirIruviOptions(const TIniFile& ini);
void LoadAutoRouteOptions(const TIniFile& ini);
void LoadRuvirIruviOptions(const TIniFile& ini);
// False when the file could not be written.
bool SaveAutoRouteOptions(TIniFile& ini, const TRoutingOptions& options);
bool SaveRuvirIruviOptions(TIniFile& ini, const TRuvirIruviOptions& options);

// What a routing pass takes from the options: the pitch, the track width in thousandths (never
// wider than the pitch allows: the fine grid takes 0.020" tracks whatever Track says) and the
// clearance percent of a cell.
struct TPassLayout
{
  bool bothSides = false;
  int singleLayer = 4; // layer id when one side is routed
  int pitch = 100;
  int trackWidth = 40;
  int clearancePercent = -10;
  bool useBoards = true;
  bool diagonals = true;
  bool vias = false; // only with both sides
};
TPassLayout ApplyPassOptions(const TRouteLayoutOptions& options);

} // namespace tsx
