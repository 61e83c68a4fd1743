#pragma once
// What the program asks of the circuit and PCB objects: layers of new objects, junction dots,
// component numbering and multi-part links, pins, pads and the node commands of tracks and wires.
// The circuit objects install their own at start-up; until then nothing is numbered, linked or
// found.
#include "platform/installed_service.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tsx {

struct TAfxClass;
class TAfxDocument;
class TAfxDocumentObj;

// Pin kinds.
constexpr int PinKindSymbolOrigin = 4;

// The node commands of a track's or wire's pop-up, and which of them it offers.
enum class TNodeCommand { Add, Delete, Break, Flatten };
struct TNodeItemsEnabled
{
  bool add = false, remove = false, breakHere = false, flatten = false;
};

class TCircuitServices
{
public:
  virtual ~TCircuitServices() = default;

  // The layer on which a new object of the class goes when the layer is asked for.
  virtual int16_t DefaultLayerForClass(const TAfxClass& cls, int16_t layer) { return layer; }
  // Junction dots where three or more wire ends meet.
  virtual void UpdateJunctions(TAfxDocument& document) {}
  // Links the sibling parts of multi-part symbols that share an identifier.
  virtual void LinkComponentParts(TAfxDocument& document) {}

  // Automatic numbering of pasted symbols is on, and not switched off for this paste.
  virtual bool NumberPastedSymbolsOn() { return false; }
  // The symbols of one paste linked to their gate partners among them, and none of them taken
  // as numbered yet.
  virtual void PreparePastedSymbols(const std::vector<TAfxDocumentObj*>& symbols) {}
  // Whether the symbol got its number in the current numbering pass (with a partner's, say).
  virtual bool SymbolNumbered(const TAfxDocumentObj& symbol) { return false; }
  // Gives the symbol the lowest number not yet taken for its prefix, and its gate partners too.
  virtual void AssignNextNumber(TAfxDocumentObj& symbol) {}
  // True when the symbol contains at least one pad.
  virtual bool SymbolHasPads(TAfxDocumentObj& symbol) { return false; }
  // The offset from the point to the reference point of the document's first symbol; (0, 0)
  // without one.
  virtual TPoint FirstSymbolOffset(TAfxDocument& document, TPoint point) { return {0, 0}; }
  // A pin's kind; nothing for any other object.
  virtual std::optional<int> PinKind(const TAfxDocumentObj& object) { return std::nullopt; }

  // The Pad Properties dialog on the active view's selection, and for every pad of a document
  // (a library item's).
  virtual void ShowPadDialog() {}
  virtual void ShowPadDialogFor(TAfxDocument& document) {}
  // Before a track's or wire's pop-up: remembers the node or segment under the screen point and
  // sets the node items.
  virtual void UpdateNodeMenu(TAfxDocumentObj& object, int x, int y) {}
  // What UpdateNodeMenu found, and a command on the node or segment it remembered.
  virtual TNodeItemsEnabled NodeItemsEnabled() { return {}; }
  virtual void RunNodeCommand(TNodeCommand command) {}
};

inline TCircuitServices& CircuitServices()
{
  return TInstalledService<TCircuitServices>::Get();
}
inline std::unique_ptr<TCircuitServices> InstallCircuitServices(std::unique_ptr<TCircuitServices> s)
{
  return TInstalledService<TCircuitServices>::Install(std::move(s));
}

} // namespace tsx
