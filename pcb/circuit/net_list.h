#pragma once
// The circuit diagram's net list for the conversion: a connection between every pair of
// circuit-diagram pins on one net, thinned out so that each net becomes a tree of short
// connections: repeats go, connections to components left out go, and the longest connection of
// every loop of three to six goes. The thinning is the net lists' own optimisation.
#include <cstdint>
#include <memory>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentObj;
class TAfxDocumentView;
class TSchematicComponentObj;

// One pin-to-pin connection.
struct TSchematicNetListItem
{
  TSchematicComponentObj* ComponentA = nullptr; // links
  TSchematicComponentObj* ComponentB = nullptr;
  int16_t PinA = 0;
  int16_t PinB = 0;
  int16_t NetId = 0;
  TAfxDocumentObj* Track = nullptr;   // the copper track the conversion made for it, a link
  TAfxDocumentObj* NetLine = nullptr; // or the net connection it made instead, a link
  bool Removed = false;
  int16_t Length = 0; // 0 until measured
  bool Power = false; // one of its pins is a power or ground pin
};

// One net: its connections in the order they were made.
struct TSchematicNetIDListItem
{
  int16_t NetId = 0;
  bool Power = false;
  std::vector<TSchematicNetListItem*> Members; // links into the connection list
};

// True when both join the same two (component, pin) ends, either way round.
bool SameConnection(const TSchematicNetListItem& c1, const TSchematicNetListItem& c2);
// The length of the connection's track, or of its net line when it has no track; 0 with neither.
int16_t MeasureConnection(const TSchematicNetListItem& c);

class TCircuitNetList
{
public:
  std::vector<TSchematicNetIDListItem> Nets;
  std::vector<std::unique_ptr<TSchematicNetListItem>> Connections;
  int16_t NetCounter = 0;

  void ClearNetlist();
  // A new net, numbered one above the last, without members.
  int16_t NewNet();
  // Nothing when either component is missing or left out, either pin number is not above 0, or
  // the net is unknown.
  void AddConnection(TSchematicComponentObj* a, TSchematicComponentObj* b, int16_t pinA,
                     int16_t pinB, int16_t netId, bool power);
  // The nets of the document's circuit diagram (the conversion's components), with the points
  // snapped in the view when it shows the document.
  void GenerateNetlist(TAfxDocument& document, TAfxDocumentView* view);
  // Removes repeats, connections to components left out and the longest of every small loop.
  void OptimizeNetlist();
  // Deletes the connection's track and net line from their document and frees the connection.
  void DeleteConnection(TSchematicNetListItem* c);
};

// The conversion's net list.
TCircuitNetList& CircuitNetList();

} // namespace tsx
