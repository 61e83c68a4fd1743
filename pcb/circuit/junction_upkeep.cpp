#include "pcb/circuit/junction_upkeep.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/junction_obj.h"
#include "pcb/circuit/schematic_conversion.h"

#include <unordered_set>

namespace tsx {

namespace {
// Only a dot that lies on the page itself can be taken off it.
bool OnPage(const TWireJunctionObj& dot)
{
  return dot.Document && dot.Page && !dot.Parent && !dot.GroupMember;
}
} // namespace

void UpdateJunctions(TAfxDocument& document, TAfxDocumentView* view)
{
  const TCircuitConversionState& state = CircuitConversion();
  if (state.JunctionUpdatesSuspended) return;
  document.JunctionsOutOfDate = false;
  if (view && view->Document != &document) view = nullptr;
  TCircuitAnalysis analysis(view, state.NetAnalysisMode);
  analysis.Run(document);
  // Collected first: deleting frees the dots the node list names.
  std::vector<TWireJunctionObj*> remove;
  std::vector<TPoint> add;
  for (const TSchematicNodeItem& n : analysis.Nodes()) {
    if (n.Junction && n.EndCount < 3 && OnPage(*n.Junction))
      remove.push_back(n.Junction);
    else if (!n.Junction && n.EndCount >= 3)
      add.push_back(n.Point);
  }
  std::unordered_set<TWireJunctionObj*> deleted;
  for (TWireJunctionObj* dot : analysis.SurplusJunctions())
    if (OnPage(*dot)) remove.push_back(dot);
  for (TWireJunctionObj* dot : remove)
    if (deleted.insert(dot).second) dot->Delete();
  for (const TPoint p : add) {
    auto dot = CreateJunctionAt(p);
    dot->NormaliseBounds();
    document.AddObject(std::move(dot));
  }
  // The dots' own coming and going changes no wire end.
  document.JunctionsOutOfDate = false;
}

void UpdateJunctions(TAfxDocument& document)
{
  UpdateJunctions(document, ActiveDocumentView());
}

} // namespace tsx
