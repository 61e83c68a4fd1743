/*
 * Turns the pins the circuit analysis finds into pairwise connections per net, then thins them
 * out. GenerateNetlist fills the lists from a document, and OptimizeNetlist removes what is
 * superfluous, together with the tracks and net lines that belong to it. Connections owns the
 * items, while each net's Members only points at them, so whatever removes a connection has to
 * clear both. Nets are found by position, net id less one, which holds only while NetCounter and
 * Nets grow together from nothing.
 */
#include "pcb/circuit/net_list.h"

#include "framework/app/progress.h"
#include "framework/document/document_obj.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/nets/connection_length.h"
#include "pcb/nets/net_lists.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace tsx {

bool SameConnection(const TSchematicNetListItem& c1, const TSchematicNetListItem& c2)
{
  // Net ids are not compared: pin 1 of A to pin 2 of B equals pin 2 of B to pin 1 of A on whatever
  // net.
  return (c1.ComponentA == c2.ComponentA && c1.PinA == c2.PinA && c1.ComponentB == c2.ComponentB &&
          c1.PinB == c2.PinB) ||
         (c1.ComponentA == c2.ComponentB && c1.PinA == c2.PinB && c1.ComponentB == c2.ComponentA &&
          c1.PinB == c2.PinA);
}

int16_t MeasureConnection(const TSchematicNetListItem& c)
{
  const TAfxDocumentObj* o = c.Track ? c.Track : c.NetLine;
  if (!o) return 0;
  return ConnectionLength(o->Bounds.TopLeft(), o->Bounds.BottomRight());
}

TCircuitNetList& CircuitNetList()
{
  static TCircuitNetList list;
  return list;
}

void TCircuitNetList::ClearNetlist()
{
  // Only the lists go: tracks and net lines stay in their document, and NetCounter keeps its
  // value.
  Nets.clear();
  Connections.clear();
}

int16_t TCircuitNetList::NewNet()
{
  const int16_t id = ++NetCounter;
  Nets.push_back({id, false, {}});
  return id;
}

void TCircuitNetList::AddConnection(TSchematicComponentObj* a, TSchematicComponentObj* b,
                                    int16_t pinA, int16_t pinB, int16_t netId, bool power)
{
  if (!a || !b || !a->Included || !b->Included || pinA <= 0 || pinB <= 0) return;
  // Nets are found by position (net id - 1); an id the list never handed out has none.
  if (netId < 1 || size_t(netId) > Nets.size() || Nets[size_t(netId - 1)].NetId != netId) return;
  auto c = std::make_unique<TSchematicNetListItem>();
  c->ComponentA = a;
  c->ComponentB = b;
  c->PinA = pinA;
  c->PinB = pinB;
  c->NetId = netId;
  c->Power = power;
  TSchematicNetIDListItem& net = Nets[size_t(netId - 1)];
  // The pointer is taken before the move below; it stays valid when Connections grows, since the
  // item itself does not move.
  net.Members.push_back(c.get());
  if (power) net.Power = true;
  Connections.push_back(std::move(c));
}

void TCircuitNetList::GenerateNetlist(TAfxDocument& document, TAfxDocumentView* view)
{
  StepProgressWithText("Generating netlist");
  ClearNetlist();
  // Without this restart a second run would number its first net above 1 while it sits at index 0,
  // and AddConnection would refuse its pairs.
  NetCounter = 0;
  // The analysis draws its net ids from NewNet, so each id it hands to a pin already has its entry
  // in Nets.
  TCircuitAnalysis analysis(view, true, [this] { return NewNet(); });
  analysis.Run(document);
  // Every pair i < j of the pin list on one net, in list order: each pin meets the later pins of
  // its own net only.
  const std::vector<TSchematicPinItem>& pins = analysis.Pins();
  std::unordered_map<int16_t, std::vector<size_t>> byNet;
  for (size_t i = 0; i < pins.size(); ++i)
    if (pins[i].Pin->NetId > 0) byNet[pins[i].Pin->NetId].push_back(i);
  // Looked up once per pin, not once per pair; AddConnection drops the pairs of a pin without a
  // component.
  std::vector<TSchematicComponentObj*> component(pins.size());
  for (size_t i = 0; i < pins.size(); ++i)
    component[i] = ComponentOfPin(pins[i].Pin);
  for (auto& [net, members] : byNet)
    std::sort(members.begin(), members.end());
  // With pins 2, 5 and 7 on a net, the count is 1 at pin 2, which pairs with 5 and 7, then 2 at
  // pin 5, which pairs with 7, then 3 at pin 7, which has none left.
  std::unordered_map<int16_t, size_t> done; // members of the net already paired as the first
  for (size_t i = 0; i < pins.size(); ++i) {
    const TPinObj* p = pins[i].Pin;
    if (p->NetId <= 0) continue;
    const std::vector<size_t>& members = byNet[p->NetId];
    const size_t at = ++done[p->NetId]; // members before and including i
    for (size_t m = at; m < members.size(); ++m) {
      const TPinObj* q = pins[members[m]].Pin;
      AddConnection(component[i], component[members[m]], p->PinNumber, q->PinNumber, p->NetId,
                    p->PinKind == pkPower || q->PinKind == pkPower);
    }
  }
}

void TCircuitNetList::OptimizeNetlist()
{
  StepProgressWithText("Optimizing netlist");
  // Ends are (component, pin) pairs: each distinct pair is one point of the optimisation.
  std::map<std::pair<const TSchematicComponentObj*, int16_t>, int> endIds;
  auto endId = [&](const TSchematicComponentObj* c, int16_t pin) {
    // A new pair gets the map's size before the insertion as its id, so ids run 0, 1, 2; a known
    // pair keeps the id it has.
    return endIds.emplace(std::make_pair(c, pin), int(endIds.size())).first->second;
  };
  std::vector<TNumberedConnection> numbered;
  numbered.reserve(Connections.size());
  for (const auto& c : Connections)
    numbered.push_back(
        {c->NetId, endId(c->ComponentA, c->PinA), endId(c->ComponentB, c->PinB), {}, {}});
  TNetLists lists;
  lists.SetNumbered(int16_t(Nets.size()), numbered);
  for (size_t i = 0; i < Connections.size(); ++i)
    lists.Items[i].removed = Connections[i]->Removed;
  // Items are matched to Connections by index, so Connections must keep its order and size until
  // the flags are copied back. A length is measured on first demand and then kept in the
  // connection.
  lists.Measure = [this](int item) {
    TSchematicNetListItem& c = *Connections[size_t(item)];
    if (c.Length == 0) c.Length = MeasureConnection(c);
    return c.Length;
  };
  // Every later repeat of a connection goes, not just the first.
  lists.RemoveDuplicates();
  // Marked before the loops are looked for, so that a connection about to go anyway is already
  // flagged by then.
  for (size_t i = 0; i < Connections.size(); ++i) {
    const TSchematicNetListItem& c = *Connections[i];
    if (!c.ComponentA->Included || !c.ComponentB->Included) lists.Items[i].removed = true;
  }
  lists.RemoveLoops();
  for (size_t i = 0; i < Connections.size(); ++i)
    Connections[i]->Removed = lists.Items[i].removed;
  // As DeleteConnection on each, from the end to the start, with the lists compacted once.
  for (size_t i = Connections.size(); i-- > 0;) {
    TSchematicNetListItem& c = *Connections[i];
    if (!c.Removed) continue;
    TAfxDocumentObj* track = c.Track;
    TAfxDocumentObj* line = c.NetLine;
    c.Track = c.NetLine = nullptr;
    if (track) track->Delete();
    if (line) line->Delete();
  }
  // The members go first: the test reads each connection through its pointer, which would dangle
  // once Connections had freed it.
  for (TSchematicNetIDListItem& net : Nets)
    net.Members.erase(std::remove_if(net.Members.begin(), net.Members.end(),
                                     [](const TSchematicNetListItem* c) { return c->Removed; }),
                      net.Members.end());
  Connections.erase(std::remove_if(Connections.begin(), Connections.end(),
                                   [](const auto& c) { return c->Removed; }),
                    Connections.end());
}

void TCircuitNetList::DeleteConnection(TSchematicNetListItem* c)
{
  if (!c) return;
  // Cleared before the deletes, so nothing reaches a freed object through the connection.
  TAfxDocumentObj* track = c->Track;
  TAfxDocumentObj* line = c->NetLine;
  c->Track = c->NetLine = nullptr;
  if (track) track->Delete();
  if (line) line->Delete();
  if (c->NetId >= 1 && size_t(c->NetId) <= Nets.size()) {
    auto& members = Nets[size_t(c->NetId - 1)].Members;
    members.erase(std::remove(members.begin(), members.end(), c), members.end());
  }
  // Erasing the owning entry frees the connection, so the caller's pointer is dead afterwards;
  // that is why it left the net's members first.
  const auto it = std::find_if(Connections.begin(), Connections.end(),
                               [c](const auto& owned) { return owned.get() == c; });
  if (it != Connections.end()) Connections.erase(it);
}

} // namespace tsx
