#pragma once
// What every conversion into a new PCB layout keeps while it fills it: the layout and its view,
// the library item being pasted, the working options and where the placement stands. Make PCB
// and the circuit import each extend it with their own components; it lives for one conversion.
#include "import/options/conversion_options.h"
#include "platform/types.h"

#include <memory>
#include <string>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;
class TAfxSymbolObj;

// Where the row layout puts the next item, and how circuit positions become layout positions:
// (circuit point + offset) x scale.
struct TPlacementState
{
  TPoint Cursor{0, 0};
  int RowHeight = 0;
  TRect CircuitBounds;
  TPoint CircuitOffset{0, 0};
  int CircuitScale = 1;
};

struct TConversionLayout
{
  TAfxDocument* Pcb = nullptr;         // the new layout; the open documents own it
  TAfxDocumentView* PcbView = nullptr; // its view, when one was made
  std::unique_ptr<TAfxDocument> Item;  // the library item loaded for the current part
  int ConvertedCount = 0;              // PCB symbols made; parts sharing one count once
  TPlacementState Placement;
  TConversionOptions Options; // the working copy this run uses
  // Tracks go on the layer of the layout's view; off, on the solder side.
  bool TracksOnViewLayer = true;

  TConversionLayout();
  virtual ~TConversionLayout();
  TConversionLayout(const TConversionLayout&) = delete;
  TConversionLayout& operator=(const TConversionLayout&) = delete;

  // A symbol the placement cannot keep (it would leave what a layout holds): the conversion
  // takes it off the layout with everything that served it, and tells the user.
  virtual void LeaveOutSymbol(TAfxSymbolObj* symbol) = 0;
};

// The error box (Cancel only) in which a conversion reports what it leaves out, with the
// hour-glass away while the user reads it.
void ShowImportError(const std::string& text);

} // namespace tsx
