#pragma once
// A connection point inside a component symbol: a circuit-diagram pin (input, output,
// input/output, power/ground) with a number, a PCB pin whose number matches a pad, the symbol's
// origin, or a system-block connection. Pins lie on the pins layer and are drawn only when the
// view shows pins; a moving circuit-diagram pin drags the wire nodes lying on it.
#include "framework/document/document_obj.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tsx {

constexpr uint16_t PinObjClassId = 1003;

enum TPinKind : uint8_t {
  pkInput = 0,
  pkOutput = 1,
  pkInputOutput = 2,
  pkPcb = 3,
  pkOrigin = 4,
  pkPower = 5,
  pkSystemBlock = 6,
};
constexpr uint8_t PinKindCount = 7;
// FindSymbolPin's kind that matches any circuit-diagram pin (kinds 0, 1, 2 and 5).
constexpr uint8_t AnyCircuitPinKind = 13;
// Numbered pins carry 1..99; origin and system-block pins 0.
constexpr int16_t MinPinNumber = 1, MaxPinNumber = 99;
// A new pin is this far on each side of the point it is placed at (60 x 60).
constexpr int PinHalfSize = 30;
// A point this close to a pin's centre, in x and in y, snaps onto it (system-block pins from
// PinFarSnapDistance, in the far pass only).
constexpr int PinSnapDistance = 40, PinFarSnapDistance = 400;
// A wire node this close to a moved pin's old centre, in x and in y, follows the pin.
constexpr int PinFollowDistance = 20;

// Kinds 0, 1, 2 and 5: the pins the connectivity analysis and the net list use.
bool IsCircuitPinKind(uint8_t kind);
// Whether the kind carries a number (all but origin and system block).
bool IsNumberedPinKind(uint8_t kind);

class TPinObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TPinObj, TAfxDocumentObj)

public:
  int16_t PinNumber = 0;
  uint8_t PinKind = 0;
  int16_t NetId = 0; // given by the connectivity analysis; 0 none; not stored

  bool IsCircuitPin() const { return IsCircuitPinKind(PinKind); }
  // The centre of the bounds: integer halves from the top-left.
  TPoint Centre() const;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  THandleSet GetHandles() override;
  std::string GetHandleName(THandleCode) override { return "pin"; }
  TPoint GetHandleDirection(THandleCode code) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void EditItem() override;
  int GetLineWidth(TAfxDocumentView*) override { return 120; }
  int GetHitWidth(TAfxDocumentView*) override { return 1; }
  std::string GetKindName() override;
  TPoint GetPivot() override { return {10000, 10000}; }
  TPoint GetAnchor() override { return {10000, 10000}; }
  bool SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                       int maxLength) override;
  bool SnapToFarPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                      int maxLength) override;
  bool IsHandleHollow(THandleCode) override { return true; }
  void NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view) override;
  bool CanChangeLayer() override { return false; }

private:
  void ReadPinFields(TStream& s);
  void WritePinFields(TStream& s) const;
  bool SnapToCentre(TAfxDocumentView* view, TPoint& p, int reach) const;
};

// The kind and number proposed for the next new pin (PCB pin 1 at start).
uint8_t& DefaultPinKind();
int16_t& DefaultPinNumber();

// A pin whose bounds are p +- PinHalfSize on the pins layer, of the default kind and number.
// Not on any page: the caller adds it or frees it.
std::unique_ptr<TPinObj> CreatePinAt(TPoint p);
// The four corner handles a pin (and a junction dot) shows, and where each sits: outside its
// corner, by a handle's size less one.
THandleSet OutsideCornerHandles();
TPoint OutsideCornerHandleDirection(THandleCode code);
// Sets both; unless the pin is a group member the document is marked modified and the pin
// invalidated.
void SetPinKindAndNumber(TPinObj& pin, uint8_t kind, int16_t number);

// The view's pin switches and colour, which the program above keeps with each view.
struct TPinDisplay
{
  bool ShowPins = true;
  bool ShowPinsInsideSymbols = true;
  bool ShowPinNumbers = true;
  bool ShowCircuitPinsInside = true;
  bool ShowPcbPinsInside = true;
  bool ShowOriginPinsInside = true;
  TColor PinColour = 0x000000FF; // red
};
// Each setter answers the handler it replaces. Without a query every view shows every pin in red.
using TPinDisplayQuery = std::function<TPinDisplay(const TAfxDocumentView&)>;
TPinDisplayQuery SetPinDisplayQuery(TPinDisplayQuery query);
TPinDisplay PinDisplayOf(const TAfxDocumentView* view);
// Turns the view's ShowPins on and writes the view's settings to its document (the pin tool's
// answer to "display them now?"). Without a handler nothing happens.
using TShowPinsHandler = std::function<void(TAfxDocumentView&)>;
TShowPinsHandler SetShowPinsHandler(TShowPinsHandler handler);
void TurnOnShowPins(TAfxDocumentView& view);

} // namespace tsx
