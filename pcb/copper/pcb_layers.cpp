/*
 * Chooses the layer for a new object through a program-wide table that maps a class to a rule
 * function. Modules fill it by registering, and lookups pass the current layer to the rule.
 */
#include "pcb/copper/pcb_layers.h"

#include "framework/stream/persistent.h"
#include "framework/view/document_view.h"

#include <map>

namespace tsx {

namespace {

// The key is the address of the class record, so a match means the very same class. The map is
// built on first use, so registration order does not matter.
std::map<const TAfxClass*, TDefaultLayerRule>& Rules()
{
  static std::map<const TAfxClass*, TDefaultLayerRule> rules;
  return rules;
}

} // namespace

void RegisterDefaultLayer(const TAfxClass& cls, TDefaultLayerRule rule)
{
  Rules()[&cls] = rule;
}

int16_t DefaultLayerForClass(const TAfxClass& cls, int16_t currentLayer)
{
  const auto it = Rules().find(&cls);
  return it == Rules().end() ? currentLayer : it->second(currentLayer);
}

int16_t TrackLayerFor(int16_t currentLayer)
{
  // Current layer 11 gives 4, as does 4 itself.
  return currentLayer == ComponentLayer || currentLayer == ThroughLayer ? currentLayer
                                                                        : SolderLayer;
}

int16_t PadLayerFor(int16_t currentLayer)
{
  return currentLayer == ComponentLayer || currentLayer == SolderLayer ? currentLayer
                                                                       : ThroughLayer;
}

bool HasVisibleHoleColour(const TAfxDocumentView& view)
{
  constexpr TColor White = 0xFFFFFF;
  return view.LayerColours[size_t(HoleLayer)] != White && view.DeskColour != 0;
}

} // namespace tsx
