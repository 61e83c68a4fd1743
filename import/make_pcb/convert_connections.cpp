#include "import/make_pcb/convert_connections.h"

#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "import/make_pcb/make_pcb_state.h"
#include "pcb/circuit/net_list.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/track_obj.h"
#include "platform/muldiv.h"

#include <exception>

namespace tsx {

namespace {

TAfxSymbolObj* PcbSymbolOf(const TSchematicComponentObj* component)
{
  const auto* entry = dynamic_cast<const TMakePcbComponent*>(component);
  return entry ? entry->PcbSymbol : nullptr;
}

void ReportConnection(const std::string& text)
{
  const int16_t waits = SuspendWaitCursor();
  ShowConversionError(text);
  ResumeWaitCursor(waits);
}

// Tracks go on the new layout's view's layer.
struct TPlacementViewScope
{
  TAfxDocumentView* kept = PcbDefaults().PlacementView;
  explicit TPlacementViewScope(TAfxDocumentView* view) { PcbDefaults().PlacementView = view; }
  ~TPlacementViewScope() { PcbDefaults().PlacementView = kept; }
};

// Answers false when a pad is missing.
bool PlaceConnection(TMakePcbState& state, TCircuitNetList& list, TSchematicNetListItem& c)
{
  TAfxSymbolObj* a = PcbSymbolOf(c.ComponentA);
  TAfxSymbolObj* b = PcbSymbolOf(c.ComponentB);
  if (!a || !b || !SymbolHasPin(*a, c.PinA, true) || !SymbolHasPin(*b, c.PinB, true))
    return false;
  const TPoint pa = SymbolPinPosition(*a, c.PinA, true);
  const TPoint pb = SymbolPinPosition(*b, c.PinB, true);
  if (state.Options.ConnectionsAsNets) {
    std::unique_ptr<TNetObj> net = CreateNetBetween(pa, pb);
    c.NetLine = net.get();
    const bool priority = c.NetId >= 1 && size_t(c.NetId) <= list.Nets.size() &&
                          list.Nets[size_t(c.NetId - 1)].Power;
    net->Priority = priority ? 1 : 0;
    state.Pcb->AddObject(std::move(net));
  } else {
    std::unique_ptr<TPCBTrackObj> track = CreateTrackBetween(pa, pb);
    TPCBTrackObj* t = track.get();
    c.Track = t;
    state.Pcb->AddObject(std::move(track));
    t->Width = state.Options.TrackWidth;
    t->DrawingWidth = int16_t(MulDiv(state.Options.TrackWidth, 1142, 12500));
    t->RecalcBounds(state.PcbView, true, 0);
  }
  return true;
}

} // namespace

void ConvertConnections(TMakePcbState& state)
{
  if (!state.Pcb) return;
  StepProgressWithText("Converting connections");
  TPlacementViewScope placement(state.PcbView);
  const std::string kind = state.Options.ConnectionsAsNets ? "net" : "track";
  TCircuitNetList& list = CircuitNetList();
  for (const auto& connection : list.Connections) {
    TSchematicNetListItem& c = *connection;
    try {
      if (c.PinA > 0 && c.PinB > 0 && !PlaceConnection(state, list, c)) {
        c.Removed = true;
        ReportConnection("Unable to place " + kind +
                         " (missing pins). The connection has been removed.");
      }
    } catch (const std::exception&) {
      c.Removed = true;
      ReportConnection("Unable to place " + kind + ". The connection has been removed.");
    }
  }
}

} // namespace tsx
