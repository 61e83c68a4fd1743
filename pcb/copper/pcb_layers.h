#pragma once
// The layer identifiers of the PCB and circuit objects, and the layer on which a new object of
// each class is put.
#include <cstdint>

namespace tsx {

struct TAfxClass;
class TAfxDocumentView;

constexpr int16_t SystemLayer = 0;
constexpr int16_t BackdropLayer = 1; // the board outline is filled in this pass
constexpr int16_t BackSilkLayer = 2;
constexpr int16_t SolderLayer = 4;    // copper on the solder side: tracks unless told otherwise
constexpr int16_t SolderLayer2 = 5;   // a second solder-side id of the same name
constexpr int16_t ComponentLayer = 8; // copper on the component side
constexpr int16_t ThroughLayer = 9;   // both sides: pads and vias
constexpr int16_t FrontSilkLayer = 11;
constexpr int16_t HoleLayer = 12; // the pass in which pad and via holes are drawn
constexpr int16_t RealWorldLayer = 13;
constexpr int16_t DesignLayer = 14;
constexpr int16_t CircuitLayer = 15;
constexpr int16_t NetLayer = 16; // net connections
constexpr int16_t PinLayer = 17; // pins and junctions
// An object on layer 18 (AllLayers) is offered every pass and picks its own with IsOnLayer.

// The command of the Layers toolbar's button for the user layer, or 0 for a layer it has none
// for.
constexpr int16_t LayerButtonCommand(int16_t layer)
{
  switch (layer) {
  case BackdropLayer:
    return 410;
  case BackSilkLayer:
    return 411;
  case SolderLayer:
    return 412;
  case ComponentLayer:
    return 413;
  case ThroughLayer:
    return 414;
  case FrontSilkLayer:
    return 415;
  case DesignLayer:
    return 416;
  case RealWorldLayer:
    return 419;
  case CircuitLayer:
    return 454;
  default:
    return 0;
  }
}

// How a class chooses the layer of a new object from the current layer of its view.
using TDefaultLayerRule = int16_t (*)(int16_t currentLayer);
// Each module registers the rows of its classes at start-up; registering again replaces a row.
void RegisterDefaultLayer(const TAfxClass& cls, TDefaultLayerRule rule);
// The class is compared exactly (a subclass does not take its parent's row); any class without a
// row goes on the current layer.
int16_t DefaultLayerForClass(const TAfxClass& cls, int16_t currentLayer);

// The rows of the tracks and the pads: the current layer when it is 8 or 9, else 4; 8 when the
// current layer is 8, 4 when it is 4, else 9.
int16_t TrackLayerFor(int16_t currentLayer);
int16_t PadLayerFor(int16_t currentLayer);

// False when the view draws holes white or its desk is black, so printed holes are drawn smaller.
bool HasVisibleHoleColour(const TAfxDocumentView& view);

} // namespace tsx
