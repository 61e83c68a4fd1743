/*
 * Routes a document's net connections on a grid. AutoRouteDocument saves the undo state and then
 * runs either one pass or the adaptive router, which tries several strategies without touching the
 * document and applies one at the end; RouteRuvirIruvi routes a single net. All of them go through
 * TRouteSession::Pass, which reads the layout, marks the grid, queues the connections, solves them
 * and turns the routes found into tracks and vias, added at once or held as pending. Costs per net
 * are kept in FCosts from one pass to the next, where they can order the queue.
 */
#include "router/document/route_session.h"

#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/routing_marks.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/pcb_via.h"
#include "pcb/copper/track_obj.h"
#include "pcb/nets/net_optimizer.h"
#include "router/document/layout_reader.h"
#include "router/grid/grid_marking.h"
#include "router/router_errors.h"
#include "router/search/bucket_open_list.h"
#include "router/search/route_solver.h"

#include <QtGlobal>

namespace tsx {

bool LastRouteComplete = false;
std::string RoutingResultText;
bool AutoOptimizeNets = true;
TRouteReport LastRouteReport;
bool LiteralViaRule = false;

namespace {

TEscapePoll& EscapePoll()
{
  static TEscapePoll poll = [] { return false; };
  return poll;
}

TRouteClock& RouteClock()
{
  static TRouteClock clock;
  return clock;
}

// The search's view of the document: colour feedback in the feedback view, the progress text,
// the Escape poll.
class TDocumentMonitor : public TSearchMonitor
{
public:
  // Holds a reference to nets, so the vector must outlive the monitor, and the index given to
  // BeginConnection must be a position in it.
  TDocumentMonitor(TAfxDocumentView* view, const std::vector<TLayoutConnection>& nets)
      : FView(view), FNets(nets)
  {
  }
  int64_t NowMs() override { return RouteClock() ? RouteClock()() : TSearchMonitor::NowMs(); }
  bool EscapePressed() override { return EscapePoll() && EscapePoll()(); }
  void RoutingCancelled() override
  {
    ResetWaitCursor();
    ShowMessageBox("Automatic routing cancelled", mkInformation, mbOK);
  }
  void BeginConnection(int index) override { FCurrent = index; }
  void PaintConnection(TColor colour) override
  {
    // Without a feedback view, or before the first BeginConnection, nothing is painted.
    if (FView && FCurrent >= 0 && FCurrent < int(FNets.size()))
      PaintNetInColour(*FView, colour, *FNets[FCurrent].net);
  }
  void StepProgress(const std::string& text) override { StepProgressWithText(text); }

private:
  TAfxDocumentView* FView;
  const std::vector<TLayoutConnection>& FNets;
  int FCurrent = -1;
};

struct TViaSize
{
  int16_t width, hole;
};

TViaSize ViaSizeFor(int trackWidth)
{
  // The via follows the track: width 60 gets a hole of 30, 40 gets 20, and any other width falls
  // back to 20 with a hole of 10.
  if (trackWidth == 60) return {60, 30};
  if (trackWidth == 40) return {40, 20};
  return {20, 10};
}

int Percent(int routed, int total)
{
  // Rounds to the nearest whole number in integer arithmetic: 2 of 3 gives (400 + 3) / 6 = 67.
  // Nothing to route counts as 100.
  return total == 0 ? 100 : (routed * 200 + total) / (2 * total);
}

// Looks at the top level of the first page only; nets inside groups are not found.
std::vector<TNetObj*> PageNets(TAfxDocument& document)
{
  std::vector<TNetObj*> nets;
  if (TAfxDocumentPage* page = document.FirstPage())
    for (const auto& o : page->Objects)
      if (auto* net = dynamic_cast<TNetObj*>(o.get())) nets.push_back(net);
  return nets;
}

} // namespace

TEscapePoll SetEscapePoll(TEscapePoll poll)
{
  std::swap(EscapePoll(), poll);
  return poll;
}

TRouteClock SetRouteClock(TRouteClock clock)
{
  std::swap(RouteClock(), clock);
  return clock;
}

TRouteSession::TRouteSession(TAfxDocument& document, bool conversionMode)
    : FDocument(document), FConversionMode(conversionMode)
{
  TAfxDocumentView* active = ActiveDocumentView();
  // Colour feedback is given only when the active view shows this very document.
  if (active && active->Document == &document) FFeedbackView = active;
}

TRouteSession::~TRouteSession()
{
  DiscardPendingRoutes();
}

void TRouteSession::DiscardPendingRoutes()
{
  while (!FPendingTracks.empty())
    FPendingTracks.pop_back();
  FPendingNets.clear();
}

void TRouteSession::CommitPendingRoutes()
{
  for (auto& o : FPendingTracks)
    FDocument.AddObject(std::move(o));
  FPendingTracks.clear();
  for (TNetObj* net : FPendingNets) {
    // The cost entry goes before the net, since the map is keyed by the net's address and must not
    // keep one for a deleted net.
    FCosts.erase(net);
    net->Delete();
  }
  FPendingNets.clear();
}

void TRouteSession::RestoreNetColours()
{
  if (!FFeedbackView) return;
  for (TNetObj* net : PageNets(FDocument))
    net->Redraw();
}

// Exchanges the two cost values kept for each net on the page; a net without an entry gets one
// here.
void TRouteSession::SwapNetCosts()
{
  for (TNetObj* net : PageNets(FDocument)) {
    TCosts& c = FCosts[net];
    std::swap(c.current, c.other);
  }
}

// Makes one routing pass over the page's automatic nets, or over only when it is given. With
// settings.commit the routes replace their nets in the document as they are found; otherwise they
// wait in FPendingTracks and FPendingNets until CommitPendingRoutes or DiscardPendingRoutes.
// FRouted, FTotal and FVias hold the outcome afterwards.
bool TRouteSession::Pass(const TRoutePassSettings& settings, const TRouteLayoutOptions& options,
                         TNetObj* only)
{
  // Ends the wait cursor and the progress display on every way out, exceptions included.
  struct TGuard
  {
    TGuard() { BeginWaitCursor(); }
    ~TGuard()
    {
      EndWaitCursor();
      EndProgress();
    }
  } guard;
  const TGridGeometry geometry(settings.gridPitch);
  TRouteLayoutOptions layoutOptions = options;
  layoutOptions.Grid = geometry.Pitch() == FinePitch ? 1 : 0;
  TPassLayout pass = ApplyPassOptions(layoutOptions);
  pass.diagonals = settings.useDiagonals;
  // Vias need both sides to be routable, whatever the settings ask for.
  pass.vias = pass.bothSides && settings.useVias;

  ShowStatusText("Checking boards...");
  const TRouteLayout layout = ReadRouteLayout(FDocument);
  TRouteGrid grid = TGridMarker::SizedGrid(geometry, layout.pageSize);
  TGridMarker marker(grid, geometry, pass);
  marker.MarkBoards(layout);
  ShowStatusText("Checking existing design...");
  marker.MarkExistingObjects(layout);

  const TStepCosts costs(geometry, pass.diagonals);
  TQueueOrder order;
  order.orderConnections = settings.orderConnections;
  order.unroutedFirst = settings.unroutedFirst;
  order.orderByLastCost = settings.orderByLastCost;
  order.priorityFirst = settings.priorityFirst;
  order.shortestFirst = settings.shortestFirst;
  std::vector<TLayoutConnection> connections;
  if (only) {
    // A net asked for by name of its object is routed even when RouteAutomatically is off.
    connections.push_back({only, NetStartPoint(only->Bounds, false, false, *only),
                           NetEndPoint(only->Bounds, false, false, *only)});
  } else {
    for (const TLayoutConnection& c : PageConnections(FDocument))
      if (c.net->RouteAutomatically) connections.push_back(c);
  }
  TDocumentMonitor monitor(FFeedbackView, connections);
  TConnectionQueue queue;
  // Unreachable connections still count in FTotal. With 10 connections of which 2 are unreachable,
  // at most 8 can be routed, so the pass does not report success.
  FTotal = FUnreachable = 0;
  std::vector<TConnectionEntry> prepared;
  for (int i = 0; i < int(connections.size()); ++i) {
    const TLayoutConnection& c = connections[i];
    monitor.BeginConnection(i);
    monitor.PaintConnection(RouteSilver);
    // Noted for a single net only; RouteRuvirIruvi uses it to choose its error message.
    if (only && options.UseBoard &&
        (!TGridMarker::IsInsideBoard(geometry, layout, c.start) ||
         !TGridMarker::IsInsideBoard(geometry, layout, c.end)))
      FOutsideBoard = true;
    if (marker.PrepareEnds(layout, c.start, c.end, c.net->NetNumber)) {
      TConnectionEntry e;
      // The index leads from a queue entry back to its net, so connections must keep its order
      // until the solver has finished.
      e.index = i;
      e.first = geometry.CellAt(c.start);
      e.second = geometry.CellAt(c.end);
      e.startPoint = c.start;
      e.endPoint = c.end;
      e.net = c.net->NetNumber;
      e.priority = c.net->Priority != 0;
      prepared.push_back(e);
    } else {
      ++FUnreachable;
    }
    ++FTotal;
  }
  // The pads' areas once every end is known: a net shares no cell with another net's pads, and
  // a connection whose end cell lies within the gap of another net's pad is left as it is.
  marker.ClaimPadAreas(layout);
  for (const TConnectionEntry& e : prepared) {
    TNetObj* net = connections[size_t(e.index)].net;
    // The ends are tested again because claiming the pad areas may have taken cells that were free
    // when the ends were prepared.
    if (marker.IsEndClear(layout, e.first, e.net) && marker.IsEndClear(layout, e.second, e.net))
      queue.Queue(e, net->Routed, FCosts[net].current, order, costs);
    else
      ++FUnreachable;
  }
  BeginProgress(settings.showStrategyCaption ? "Attempting Routing Strategy" + settings.caption
                                             : "Auto Routing");
  // The maximum is a 16-bit value: 20000 connections would give 40000 and are cut to 32767.
  SetProgressMax(int16_t(std::min(2 * FTotal, int(INT16_MAX))));
  queue.Sort(order);

  // Drops what an earlier trial pass left, so the pending lists describe this pass alone.
  DiscardPendingRoutes();
  FRouted = 0;
  RoutingInProgress = true;
  RoutingFinished = false;
  const TSearchSettings search{pass.diagonals, pass.vias, pass.bothSides, LiteralViaRule};
  const TViaSize via = ViaSizeFor(pass.trackWidth);
  PcbDefaults().PlacementView = nullptr;
  // Called with the outcome of a connection. A failure clears the net's routed mark and cost, a
  // result that is neither failed nor found changes nothing, and a found route becomes tracks and
  // vias.
  auto handler = [&](const TConnectionEntry& entry, TConnectionRouting& routing) {
    TNetObj* net = connections[entry.index].net;
    if (routing.result == TSearchResult::Failed) {
      net->Routed = false;
      FCosts[net].current = 0;
      return;
    }
    if (routing.result != TSearchResult::Found) return;
    // Everything that can fail is made before the document changes.
    std::vector<std::unique_ptr<TAfxDocumentObj>> created;
    int vias = 0;
    for (const TRoutedPiece& piece : routing.pieces) {
      if (piece.via) {
        auto v = std::make_unique<TViaObj>();
        v->CreatePadAt(piece.points[0]);
        v->SetPadAttributes(true, psRoundPad, via.width, via.width, via.hole, true);
        created.push_back(std::move(v));
        ++vias;
        continue;
      }
      // A track piece needs at least two points; further ones are appended as nodes, so three
      // points make one track with two segments.
      auto track = CreateTrackBetween(piece.points[0], piece.points[1]);
      for (size_t k = 2; k < piece.points.size(); ++k)
        track->AppendNode(piece.points[k]);
      // On a two-sided layout, side 1 goes to layer 8 and any other side to layer 4; otherwise the
      // pass's single layer is used.
      track->Layer = int16_t(pass.bothSides ? (piece.side == 1 ? 8 : 4) : pass.singleLayer);
      track->Width = int16_t(pass.trackWidth);
      track->DrawingWidth = ThouToWidthUnits(int16_t(pass.trackWidth));
      track->RecalcBounds(nullptr, true, 0);
      created.push_back(std::move(track));
    }
    FCosts[net].current = routing.cost;
    FVias += vias;
    if (settings.commit) {
      // Painted while the net still exists, since the monitor reaches it through connections.
      monitor.PaintConnection(RouteGrey);
      for (auto it = created.rbegin(); it != created.rend(); ++it)
        FDocument.AddObject(std::move(*it));
      // The cost stored just above is dropped again, because a committed net leaves the document.
      FCosts.erase(net);
      net->Delete();
    } else {
      monitor.PaintConnection(RouteGreen);
      for (auto it = created.rbegin(); it != created.rend(); ++it)
        FPendingTracks.push_back(std::move(*it));
      // A trial keeps the net in place and marks it as routed, so that later passes can still
      // route it with another strategy.
      net->Routed = true;
      FPendingNets.push_back(net);
    }
  };
  FVias = 0;
  // Set before the search, so that a search left by an exception still leaves a report with the
  // right total and nothing routed.
  if (settings.commit) LastRouteReport = {0, FTotal, 0};
  FRouted = SolveRouteQueue<TBucketOpenList>(grid, geometry, costs, search, queue, TimeLimitSeconds,
                                             monitor, handler)
                .routed;
  if (settings.commit) LastRouteReport = {FRouted, FTotal, FVias};

  if (only) return FRouted == FTotal && FTotal > 0;
  // A quiet pass shows no message and leaves the judgement to its caller.
  if (settings.quiet) return FRouted == FTotal;
  if (FRouted == FTotal && FUnreachable == 0) return true;
  // The wait cursor is lifted for the message and taken again below, because the guard ends it
  // once more on return.
  EndWaitCursor();
  if (FConversionMode)
    RoutingResultText =
        std::to_string(Percent(FRouted, FTotal)) + "% of the connections were successfully routed.";
  else
    ShowMessageBox("Unable to automatically route " + std::to_string(FTotal - FRouted) + " net(s)",
                   mkWarning, mbCancel);
  BeginWaitCursor();
  return false;
}

bool TRouteSession::RunRoutePass(const TRoutePassSettings& settings)
{
  return Pass(settings, RoutingOptions(), nullptr);
}

// The ordering switches are off, as a queue of one connection has nothing to order. The options
// come from RuvirIruviOptions and not from the general routing options.
bool TRouteSession::RouteOne(TNetObj& net)
{
  const TRuvirIruviOptions& o = RuvirIruviOptions();
  TRoutePassSettings s;
  s.priorityFirst = false;
  s.orderConnections = false;
  s.shortestFirst = false;
  s.useVias = o.UseVias;
  s.useDiagonals = o.UseDiagonal;
  s.gridPitch = o.Grid == 0 ? StandardPitch : FinePitch;
  return Pass(s, o, &net);
}

// Tries four orderings, each without and with sorting by last cost, eight trials in all. The first
// trial that routes everything is committed and ends the search; otherwise the best one is run
// again with commit on.
bool TRouteSession::RunAdaptiveRouter()
{
  OptimizeNets(FDocument, true);
  const TRoutingOptions& o = RoutingOptions();
  struct TRowA
  {
    bool priorityFirst, orderConnections, shortestFirst;
  };
  constexpr TRowA a[4] = {
      {false, true, true}, {true, true, true}, {false, true, false}, {true, true, false}};
  constexpr bool orderByLastCost[2] = {false, true};
  TRoutePassSettings best;
  int bestCount = -1;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) {
      SwapNetCosts();
      TRoutePassSettings s;
      s.quiet = true;
      s.commit = false;
      s.priorityFirst = a[i].priorityFirst;
      s.orderConnections = a[i].orderConnections;
      s.shortestFirst = a[i].shortestFirst;
      s.orderByLastCost = orderByLastCost[j];
      s.unroutedFirst = false;
      s.useVias = o.UseVias;
      s.useDiagonals = o.UseDiagonal;
      s.gridPitch = o.Grid == 0 ? StandardPitch : FinePitch;
      s.showStrategyCaption = true;
      s.caption = " (" + std::to_string(i + 1) + ":" + std::to_string(j + 1) + ")";
      // Success means the pending lists hold a route for each connection, so they are applied as
      // they are without routing again.
      if (RunRoutePass(s)) {
        CommitPendingRoutes();
        LastRouteReport = {FRouted, FTotal, FVias};
        ShowStatusText("");
        if (FConversionMode)
          SetConversionStepState(crAutoRoute, csDone);
        else
          ShowMessageBox("Route 100% completed", mkInformation, mbOK);
        LastRouteComplete = true;
        return true;
      }
      // Only a higher count replaces the best, so a tie keeps the earlier strategy: with 7, 9 and
      // 9 routed the second one stays. The first trial is taken even when it routes nothing.
      if (bestCount < 0 || FRouted > bestCount) {
        best = s;
        bestCount = FRouted;
        SwapNetCosts();
        for (auto& [net, c] : FCosts)
          c.saved = c.current;
      }
    }
  // Later trials have overwritten the current costs, and the final pass may order its queue by
  // them.
  for (auto& [net, c] : FCosts)
    c.current = c.saved;
  // The settings are still quiet, so the pass itself shows no message. It also discards the routes
  // pending from the last trial.
  best.commit = true;
  best.showStrategyCaption = false;
  RunRoutePass(best);
  ShowStatusText("");
  // Taken from the committing pass just made, not from the trial's count in bestCount.
  const int nn = Percent(FRouted, FTotal);
  RoutingResultText = std::to_string(nn) + "% of the connections were successfully routed.";
  if (FConversionMode)
    SetConversionStepState(crAutoRoute, csFailed);
  else
    ShowMessageBox("No routing strategies achieved 100%. " + std::to_string(nn) +
                       "% net(s) successfully routed.",
                   mkInformation, mbOK);
  return false;
}

void AutoRouteDocument(TAfxDocument& document, bool conversionMode)
{
  LastRouteComplete = false;
  if (conversionMode) SetConversionStepState(crAutoRoute, csRunning);
  // However the routing ends (a single pass, no nets, Escape, a failure), the conversion's row
  // never stays running: it shows whether everything was routed.
  struct TConversionRow
  {
    bool conversion;
    ~TConversionRow()
    {
      // Acts only on a row still marked as running, so a state already set by the adaptive router
      // is kept.
      if (conversion && ConversionStepState(crAutoRoute) == csRunning)
        SetConversionStepState(crAutoRoute, LastRouteComplete ? csDone : csFailed);
    }
  } conversionRow{conversionMode};
  HideToolCursors();
  struct TCursors
  {
    ~TCursors() { RestoreToolCursors(); }
  } cursors;
  TRouteSession session(document, conversionMode);
  session.TimeLimitSeconds = RoutingOptions().NetTime;
  // Checked before the undo step is stored, so a document without nets gets no undo entry.
  if (PageNets(document).empty()) {
    ShowMessageBox(
        "Unable to route this circuit automatically. The circuit must contain at least one net.",
        mkError, mbCancel);
    return;
  }
  StoreUndo(&document, "Auto Route");
  // DeRouteCommand later goes back to this snapshot, so it must be taken before any net is
  // replaced.
  StoreSnapshot(&document);
  NumberNets(document);
  // Declared after session and therefore destroyed before it, while the session can still be used;
  // it runs after a cancelled or failed routing too.
  struct TEnd
  {
    TRouteSession& session;
    ~TEnd()
    {
      session.DiscardPendingRoutes();
      session.RestoreNetColours();
    }
  } end{session};
  const TRoutingOptions& o = RoutingOptions();
  if (o.AdaptiveStrategy) {
    session.RunAdaptiveRouter();
    return;
  }
  TRoutePassSettings s;
  s.priorityFirst = true;
  // Strategy 0 orders the connections with the shortest first, 1 orders them without that, and 2
  // does neither.
  s.orderConnections = o.NetStrategy <= 1;
  s.shortestFirst = o.NetStrategy == 0;
  s.useVias = o.UseVias;
  s.useDiagonals = o.UseDiagonal;
  s.gridPitch = o.Grid == 0 ? StandardPitch : FinePitch;
  LastRouteComplete = session.RunRoutePass(s);
}

// Does nothing when the document holds no snapshot.
void DeRouteCommand(TAfxDocument& document)
{
  if (HasSnapshot(document.SnapshotBuffer)) RestoreSnapshot(document.SnapshotBuffer, true);
}

// The net does not outlast the call in the document: a success has put tracks in its place, and a
// failure deletes it and tells the user.
void RouteRuvirIruvi(TAfxDocument& document, TNetObj& net)
{
  struct TGuard
  {
    TGuard() { BeginWaitCursor(); }
    ~TGuard()
    {
      EndWaitCursor();
      EndProgress();
      RoutingFinished = true;
    }
  } guard;
  TRouteSession session(document, false);
  net.NetNumber = -2; // owns no copper already on the board
  ShowStatusText("Routing RuvirIruvi...");
  bool routed = false;
  try {
    routed = session.RouteOne(net);
  } catch (const EARAbort&) {
  } catch (const std::exception& e) {
    qWarning("RuvirIruvi: %s", e.what());
  }
  session.DiscardPendingRoutes();
  // The routed count decides: a routed connection has already been replaced by its tracks.
  if (routed) return;
  const bool outside = session.OutsideBoard();
  net.Delete();
  if (TAfxDocumentView* view = ActiveDocumentView()) {
    // The selection may still contain the net just deleted.
    view->ClearSelection();
    view->NotifySelectionChanged();
  }
  EndWaitCursor();
  ShowMessageBox(outside ? "RuvirIruvi is currently configured to prevent tracks being placed "
                           "outside of a VazarAdiro."
                         : "RuvirIruvi was unable to place a route at this position",
                 mkError, mbCancel);
  BeginWaitCursor();
}

} // namespace tsx
