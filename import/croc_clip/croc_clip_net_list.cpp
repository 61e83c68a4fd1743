#include "import/croc_clip/croc_clip_net_list.h"

#include "framework/app/progress.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion_state.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/make_pcb/convert_connections.h"
#include "pcb/circuit/symbol_obj.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace tsx {

namespace {

// A wire or a terminal of a listed component: what the flood joins by their end points.
struct TFloodNode
{
  TCrocClipBaseDataObj* Object = nullptr;
  int Component = -1; // for a terminal, its component's place in the list
  int Terminal = -1;  // and its index there
};

uint64_t PointKey(int x, int y)
{
  return (uint64_t(uint32_t(x)) << 32) | uint32_t(y);
}

// The flood through the circuit's wires and terminals. It keeps its own stack of the points still
// to flood from, so that a circuit of many wires in a row never runs the program's stack out; the
// order in which it visits them is the order of a recursive flood, wires before terminals, each
// in list order.
class TCircuitFlood
{
public:
  explicit TCircuitFlood(const std::vector<TCrocClipBaseComponentObj*>& components)
      : components_(components)
  {
    const TCrocClipLoadTable& table = ArchiveLoadTable();
    for (int i = 1; i < table.Count(); ++i)
      if (auto* wire = dynamic_cast<TCrocClipWireObj*>(table.Get(i)))
        if (!wire->IsClassEntry) nodes_.push_back({wire});
    for (size_t c = 0; c < components.size(); ++c)
      for (size_t t = 0; t < components[c]->Terminals.size(); ++t)
        if (TCrocClipTerminalObj* terminal = components[c]->Terminals[t])
          nodes_.push_back({terminal, int(c), int(t)});
    for (size_t i = 0; i < nodes_.size(); ++i) {
      nodes_[i].Object->NetId = 0;
      for (int end = 0; end < 2; ++end) {
        const TPoint p = nodes_[i].Object->EndPoint(end);
        std::vector<int>& at = byPoint_[PointKey(p.x, p.y)];
        if (at.empty() || at.back() != int(i)) at.push_back(int(i));
      }
    }
  }

  // Gives the id to every wire and terminal joined to p that has none yet.
  void Flood(TPoint p, uint16_t id)
  {
    std::vector<TFrame> stack;
    stack.push_back({p, Candidates(p)});
    std::vector<TPoint> next;
    while (!stack.empty()) {
      TFrame& frame = stack.back();
      if (frame.Next >= frame.Candidates.size()) {
        stack.pop_back();
        continue;
      }
      const TFloodNode& node = nodes_[size_t(frame.Candidates[frame.Next++])];
      TCrocClipBaseDataObj& object = *node.Object;
      if (object.NetId != 0) continue;
      const TPoint e0 = object.EndPoint(0), e1 = object.EndPoint(1);
      const bool first = TerminalPointsTouch(e0, frame.Point);
      if (!first && !TerminalPointsTouch(e1, frame.Point)) continue;
      object.NetId = id;
      next.assign(1, first ? e1 : e0);
      if (TCrocClipTerminalObj* other = JoinedTerminal(node)) {
        other->NetId = id;
        next.push_back(other->EndPoint(0));
        next.push_back(other->EndPoint(1));
      }
      // The first point floods first, then the next, and then this frame goes on.
      for (auto it = next.rbegin(); it != next.rend(); ++it)
        stack.push_back({*it, Candidates(*it)});
    }
  }

private:
  struct TFrame
  {
    TPoint Point;
    std::vector<int> Candidates; // nodes with an end that touches the point, in visiting order
    size_t Next = 0;
  };

  std::vector<int> Candidates(TPoint p) const
  {
    std::vector<int> found;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const auto it = byPoint_.find(PointKey(p.x + dx, p.y + dy));
        if (it != byPoint_.end()) found.insert(found.end(), it->second.begin(), it->second.end());
      }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

  // The other of terminals 1 and 2 of a component that joins its terminals; nil otherwise.
  TCrocClipTerminalObj* JoinedTerminal(const TFloodNode& node) const
  {
    if (node.Component < 0 || node.Terminal > 1) return nullptr;
    const TCrocClipBaseComponentObj& c = *components_[size_t(node.Component)];
    if (!c.Class || !c.Class->ConnectsTerminals() || c.Terminals.size() < 2) return nullptr;
    return c.Terminals[size_t(1 - node.Terminal)];
  }

  const std::vector<TCrocClipBaseComponentObj*>& components_;
  std::vector<TFloodNode> nodes_;
  std::unordered_map<uint64_t, std::vector<int>> byPoint_;
};

class TNetListBuilder
{
public:
  explicit TNetListBuilder(TCrocClipConversion& state) : state_(state)
  {
    for (const TImportableComponent& entry : ImportableComponents()) {
      if (!entry.Component) continue;
      components_.push_back(entry.Component);
      auto net = std::make_unique<TCrocClipNetComponent>();
      net->Part = entry.Component;
      net->Symbol = entry.Component->PlacedSymbol;
      net->Included = entry.Component->ImportEnabled != 0;
      netComponents_.push_back(net.get());
      state.NetComponents.push_back(std::move(net));
    }
  }

  void Run()
  {
    TCircuitFlood flood(components_);
    for (size_t c = 0; c < components_.size(); ++c)
      FirstPass(flood, *components_[c]);
    // Each net's terminals in list order, for the second pass.
    std::unordered_map<uint16_t, std::vector<std::pair<size_t, size_t>>> byNet;
    for (size_t c = 0; c < components_.size(); ++c)
      for (size_t t = 0; t < components_[c]->Terminals.size(); ++t)
        if (const TCrocClipTerminalObj* terminal = components_[c]->Terminals[t])
          if (terminal->NetId != 0) byNet[terminal->NetId].push_back({c, t});
    for (size_t c = 0; c < components_.size(); ++c)
      SecondPass(c, byNet);
  }

private:
  uint16_t NewNetId()
  {
    TCircuitNetList& list = state_.NetList;
    // Ids are 16-bit; a file holds far fewer terminals than that, but none may wrap to "none".
    if (list.NetCounter >= INT16_MAX) return 0;
    return uint16_t(list.NewNet());
  }

  void FloodBothEnds(TCircuitFlood& flood, const TCrocClipTerminalObj& t, uint16_t id)
  {
    flood.Flood(t.EndPoint(0), id);
    flood.Flood(t.EndPoint(1), id);
  }

  void FirstPass(TCircuitFlood& flood, TCrocClipBaseComponentObj& c)
  {
    const auto& terminals = c.Terminals;
    if (Connects(c) && terminals[0]->NetId == 0) {
      const uint16_t id = NewNetId();
      if (id == 0) return;
      terminals[0]->NetId = terminals[1]->NetId = id;
      FloodBothEnds(flood, *terminals[0], id);
      FloodBothEnds(flood, *terminals[1], id);
      return;
    }
    for (TCrocClipTerminalObj* t : terminals) {
      if (!t || t->NetId != 0) continue;
      const uint16_t id = NewNetId();
      if (id == 0) return;
      t->NetId = id;
      FloodBothEnds(flood, *t, id);
    }
  }

  void SecondPass(size_t ci,
                  const std::unordered_map<uint16_t, std::vector<std::pair<size_t, size_t>>>& byNet)
  {
    const TCrocClipBaseComponentObj& c = *components_[ci];
    if (Connects(c))
      AddItem(ci, ci, c.GetTerminalPin(0), c.GetTerminalPin(1), c.Terminals[0]->NetId);
    for (size_t i = 0; i < c.Terminals.size(); ++i) {
      const TCrocClipTerminalObj* t = c.Terminals[i];
      if (!t || t->NetId == 0) continue;
      const auto found = byNet.find(t->NetId);
      if (found == byNet.end()) continue;
      for (const auto& [k, j] : found->second)
        if (components_[k]->Terminals[j] != t)
          AddItem(ci, k, c.GetTerminalPin(int(i)), components_[k]->GetTerminalPin(int(j)),
                  t->NetId);
    }
  }

  static bool Connects(const TCrocClipBaseComponentObj& c)
  {
    return c.Class && c.Class->ConnectsTerminals() && c.Terminals.size() >= 2 && c.Terminals[0] &&
           c.Terminals[1];
  }

  // A connection between two imported components' circuit pins, as PCB pins of their gates.
  void AddItem(size_t c1, size_t c2, int pin1, int pin2, uint16_t id)
  {
    const TCrocClipBaseComponentObj& a = *components_[c1];
    const TCrocClipBaseComponentObj& b = *components_[c2];
    if (!a.ImportEnabled || !b.ImportEnabled || pin1 <= 0 || pin2 <= 0 || id == 0) return;
    const int pcb1 = a.MapPinToPcb(pin1, a.GateNumber);
    const int pcb2 = b.MapPinToPcb(pin2, b.GateNumber);
    const bool priority = a.IsPriorityPin(pin1) || b.IsPriorityPin(pin2);
    TCircuitNetList& list = state_.NetList;
    if (priority && size_t(id) <= list.Nets.size()) list.Nets[size_t(id - 1)].Power = true;
    // A pin that maps to no pad is not connected. Listing it anyway would let its connections,
    // which have no length, survive a loop at the cost of a real one.
    if (pcb1 <= 0 || pcb2 <= 0) return;
    list.AddConnection(netComponents_[c1], netComponents_[c2], int16_t(pcb1), int16_t(pcb2),
                       int16_t(id), priority);
  }

  TCrocClipConversion& state_;
  std::vector<TCrocClipBaseComponentObj*> components_;
  std::vector<TCrocClipNetComponent*> netComponents_;
};

} // namespace

bool TerminalPointsTouch(TPoint a, TPoint b)
{
  return std::abs(int64_t(a.x) - b.x) <= 1 && std::abs(int64_t(a.y) - b.y) <= 1;
}

void GenerateCrocClipNetList(TCrocClipConversion& state)
{
  StepProgressWithText("Generating netlist");
  state.NetList.ClearNetlist();
  state.NetList.NetCounter = 0;
  state.NetComponents.clear();
  TNetListBuilder(state).Run();
}

void ConvertCrocClipConnections(TCrocClipConversion& state)
{
  ConvertNetListConnections(state, state.NetList, [](const TSchematicComponentObj* component) {
    const auto* net = static_cast<const TCrocClipNetComponent*>(component);
    return net && net->Part ? net->Part->PlacedSymbol : nullptr;
  });
}

void OptimizeCrocClipNetList(TCrocClipConversion& state)
{
  // Whatever left the import since the list was made leaves its connections too.
  for (const auto& net : state.NetComponents)
    net->Included = net->Part && net->Part->ImportEnabled != 0;
  state.NetList.OptimizeNetlist();
}

} // namespace tsx
