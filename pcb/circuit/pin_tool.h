#pragma once
// The pin tool: a press makes a pin at the pointer, a drag moves it, and the release asks for its
// kind and number in the Edit Pin dialog; OK places it under one undo step and selects it, Cancel
// frees it.
#include "framework/view/afx_tool.h"

#include <memory>

namespace tsx {

class TPinObj;

constexpr int16_t PinToolId = 3;
constexpr int16_t PinToolButton = 206;
inline constexpr const char* PinIdleHint = "Click to place a pin.";
inline constexpr const char* PinPlacingHint =
    "Move to adjust the position of the pin. Release the mouse button to finish.";
inline constexpr const char* PinsHiddenQuestion =
    "Symbol pins are currently hidden. Do you wish to display them now?";
inline constexpr const char* InsertPinCaption = "Insert Pin";

class TPinTool : public TAfxTool
{
public:
  TPinTool();
  ~TPinTool() override;

  std::unique_ptr<TPinObj> Pin; // the pin being placed, not yet in a document
  bool Placing = false;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  void Reset() override;

private:
  TAfxDocumentView* view_ = nullptr;
  // Drops a pin still being placed (erasing its outline); it was never in a document.
  void AbandonPlacing();
};

TPinTool& PinTool();

// The number proposed after a pin of the kind and number was placed: the next one for numbered
// kinds, starting again at 1 past 98; the same proposal for origin and system-block pins.
int16_t NextPinNumber(uint8_t kind, int16_t number, int16_t proposed);

} // namespace tsx
