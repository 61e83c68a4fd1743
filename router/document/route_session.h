#pragma once
// The front of the autorouter on documents: one routing pass over a document (grid from the
// layout, queue of its connections, search, tracks and vias into the document or into the pending
// lists of a trial), the adaptive strategy of eight trials, RuvirIruvi routing of one connection
// and the removal of an automatic routing.
#include "router/options/router_options.h"
#include "router/search/search_monitor.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentObj;
class TAfxDocumentView;
class TNetObj;

struct TRoutePassSettings
{
  bool quiet = false;
  bool commit = true;
  bool orderByLastCost = false;
  bool unroutedFirst = false;
  bool priorityFirst = true;
  bool orderConnections = true;
  bool shortestFirst = true;
  bool useVias = false;
  bool useDiagonals = true;
  int gridPitch = 100;
  bool showStrategyCaption = false;
  std::string caption;
};

// The Escape poll of a running search: lets pending input through and answers whether Escape was
// pressed since the last poll. The shell installs the real one; the default never sees Escape.
using TEscapePoll = std::function<bool()>;
TEscapePoll SetEscapePoll(TEscapePoll poll);
// The clock of the searches' polls and time limits, in milliseconds; empty: the steady clock.
using TRouteClock = std::function<int64_t()>;
TRouteClock SetRouteClock(TRouteClock clock);

// Outcome of the last AutoRouteDocument, for the conversions.
extern bool LastRouteComplete;
extern std::string RoutingResultText;
// The counts of the last pass that committed its routes.
struct TRouteReport
{
  int routed = 0;
  int total = 0;
  int vias = 0;
};
extern TRouteReport LastRouteReport;
// The via step as first written (vias only improve cells already reached on the other side), for
// benchmarks that compare both readings; the program never sets it.
extern bool LiteralViaRule;
// Menu Design, Tools, Nets, Auto Optimize (on at start).
extern bool AutoOptimizeNets;

class TRouteSession
{
public:
  TRouteSession(TAfxDocument& document, bool conversionMode);
  ~TRouteSession();

  // One pass over the document with the [AutoRoute] layout options; true when every counted
  // connection was routed.
  bool RunRoutePass(const TRoutePassSettings& settings);
  bool RunAdaptiveRouter();
  void CommitPendingRoutes();
  void DiscardPendingRoutes();
  void RestoreNetColours();

  // Routes just `net` with the [RuvirIruvi] options; answers whether it was routed.
  bool RouteOne(TNetObj& net);

  int Routed() const { return FRouted; }
  int Total() const { return FTotal; }
  int Vias() const { return FVias; }
  bool OutsideBoard() const { return FOutsideBoard; }
  int TimeLimitSeconds = 0;

private:
  struct TCosts
  {
    int32_t current = 0, other = 0, saved = 0;
  };
  TAfxDocument& FDocument;
  bool FConversionMode;
  TAfxDocumentView* FFeedbackView = nullptr;
  std::vector<std::unique_ptr<TAfxDocumentObj>> FPendingTracks;
  std::vector<TNetObj*> FPendingNets;
  std::unordered_map<TNetObj*, TCosts> FCosts;
  int FRouted = 0;
  int FTotal = 0;
  int FUnreachable = 0;
  int FVias = 0;
  bool FOutsideBoard = false;

  bool Pass(const TRoutePassSettings& settings, const TRouteLayoutOptions& options, TNetObj* only);
  void SwapNetCosts();
};

// Design, Tools, Auto Route: routes every connection marked for automatic routing; the outcome is
// in LastRouteComplete and RoutingResultText.
void AutoRouteDocument(TAfxDocument& document, bool conversionMode);
// Design, Tools, Remove Track Routing: the document as before the last automatic routing.
void DeRouteCommand(TAfxDocument& document);
// The RuvirIruvi tool's connection, routed at once; deleted with a message when no route is found.
void RouteRuvirIruvi(TAfxDocument& document, TNetObj& net);

} // namespace tsx
