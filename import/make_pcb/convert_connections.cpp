/*
 * Joins the pads of placed PCB symbols with one net or track for each usable connection of a net
 * list. The caller passes a look-up from net-list component to PCB symbol, so the symbols must be
 * on the layout before this runs. The connection keeps a pointer to the object made for it; one
 * that fails is marked and reported, and the loop goes on.
 */
#include "import/make_pcb/convert_connections.h"

#include "framework/app/progress.h"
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

// Tracks go on the layer of the view named here; none: the solder side.
struct TPlacementViewScope
{
  // Read before the constructor body overwrites the shared setting, so the destructor can put the
  // earlier view back.
  TAfxDocumentView* kept = PcbDefaults().PlacementView;
  explicit TPlacementViewScope(TAfxDocumentView* view) { PcbDefaults().PlacementView = view; }
  ~TPlacementViewScope() { PcbDefaults().PlacementView = kept; }
};

// Answers false when a pad is missing.
bool PlaceConnection(TConversionLayout& layout, TCircuitNetList& list, TSchematicNetListItem& c,
                     const TPlacedSymbolOf& placedSymbolOf)
{
  TAfxSymbolObj* a = placedSymbolOf(c.ComponentA);
  TAfxSymbolObj* b = placedSymbolOf(c.ComponentB);
  if (!a || !b || !SymbolHasPin(*a, c.PinA, true) || !SymbolHasPin(*b, c.PinB, true))
    return false;
  const TPoint pa = SymbolPinPosition(*a, c.PinA, true);
  const TPoint pb = SymbolPinPosition(*b, c.PinB, true);
  // Net ids count from 1: id 1 reads Nets[0], while 0 or an id past the end gives no priority.
  const bool priority = c.NetId >= 1 && size_t(c.NetId) <= list.Nets.size() &&
                        list.Nets[size_t(c.NetId - 1)].Power;
  TAfxDocumentObj* made = AddStraightConnection(layout, pa, pb, priority);
  if (layout.Options.ConnectionsAsNets)
    c.NetLine = made;
  else
    c.Track = made;
  return true;
}

} // namespace

TAfxDocumentObj* AddStraightConnection(TConversionLayout& layout, TPoint a, TPoint b,
                                       bool priority)
{
  if (layout.Options.ConnectionsAsNets) {
    std::unique_ptr<TNetObj> net = CreateNetBetween(a, b);
    // Taken before the move below, which leaves the owning pointer empty.
    TNetObj* n = net.get();
    net->Priority = priority ? 1 : 0;
    layout.Pcb->AddObject(std::move(net));
    return n;
  }
  // Lasts until the function returns, so the track is created and added under this view, and an
  // exception restores the old one too.
  TPlacementViewScope placement(layout.TracksOnViewLayer ? layout.PcbView : nullptr);
  std::unique_ptr<TPCBTrackObj> track = CreateTrackBetween(a, b);
  TPCBTrackObj* t = track.get();
  layout.Pcb->AddObject(std::move(track));
  t->Width = layout.Options.TrackWidth;
  // Scales by 0.09136: a width of 1000 gives 91.
  t->DrawingWidth = int16_t(MulDiv(layout.Options.TrackWidth, 1142, 12500));
  t->RecalcBounds(layout.PcbView, true, 0);
  return t;
}

std::string ConnectionKindText(const TConversionLayout& layout)
{
  return layout.Options.ConnectionsAsNets ? "net" : "track";
}

void ConvertNetListConnections(TConversionLayout& layout, TCircuitNetList& list,
                               const TPlacedSymbolOf& placedSymbolOf)
{
  if (!layout.Pcb) return;
  StepProgressWithText("Converting connections");
  const std::string kind = ConnectionKindText(layout);
  for (const auto& connection : list.Connections) {
    TSchematicNetListItem& c = *connection;
    try {
      // A connection with a pin number of 0 or less is passed over: nothing is placed, reported or
      // marked removed.
      if (c.PinA > 0 && c.PinB > 0 && !PlaceConnection(layout, list, c, placedSymbolOf)) {
        c.Removed = true;
        ShowImportError("Unable to place " + kind +
                              " (missing pins). The connection has been removed.");
      }
    } catch (const std::exception&) {
      c.Removed = true;
      ShowImportError("Unable to place " + kind + ". The connection has been removed.");
    }
  }
}

void ConvertConnections(TMakePcbState& state)
{
  // A null component, or one of another type, yields no symbol and so ends in the missing-pins
  // message.
  ConvertNetListConnections(state, CircuitNetList(), [](const TSchematicComponentObj* component) {
    const auto* entry = dynamic_cast<const TMakePcbComponent*>(component);
    return entry ? entry->PcbSymbol : nullptr;
  });
}

} // namespace tsx
