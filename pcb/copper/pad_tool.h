#pragma once
// The pad and via tools: a press makes a pad (or via) of the default size at the pointer, a drag
// moves it, and the release places it under one undo step and selects it.
#include "framework/view/afx_tool.h"

#include <memory>

namespace tsx {

class TPCBPadObj;
struct TAfxClass;

constexpr int16_t PadToolId = 2;
constexpr int16_t PadToolButton = 201;
constexpr int16_t ViaToolId = 9;
inline constexpr const char* PadIdleHint = "Click to place a pad.";
inline constexpr const char* PadPlacingHint =
    "Move to adjust the position of the pad. Release the mouse button to finish.";
inline constexpr const char* PadLayerHiddenQuestion =
    "The pad layer is currently hidden. Do you wish to show the layer now?";
inline constexpr const char* ViaIdleHint = "Click to place a via.";
inline constexpr const char* ViaPlacingHint =
    "Move to adjust the position of the via. Release the mouse button to finish.";
inline constexpr const char* ViaLayerHiddenQuestion =
    "The via layer is currently hidden. Do you wish to show the layer now?";

// What tells the pad tool and the via tool apart.
struct TPadPlacing
{
  const TAfxClass& cls; // decides the layer and the object made
  const char* idleHint;
  const char* placingHint;
  const char* hiddenQuestion;
  const char* undoCaption;
};

class TPadPlacingTool : public TAfxTool
{
public:
  TPadPlacingTool(int16_t id, const TPadPlacing& placing);
  ~TPadPlacingTool() override;

  std::unique_ptr<TPCBPadObj> Pad; // the pad being placed, not yet in a document
  bool Placing = false;

  void Activate() override;
  void Deactivate() override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  void Reset() override;

protected:
  const TPadPlacing& placing_;
  TAfxDocumentView* view_ = nullptr;
  // Drops a pad still being placed (erasing its outline); it was never in a document.
  void AbandonPlacing();
};

class TPadTool : public TPadPlacingTool
{
public:
  TPadTool();
  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
};

// Escape does nothing here, and no menu item or button shows it as current.
class TViaTool : public TPadPlacingTool
{
public:
  TViaTool();
};

TPadTool& PadTool();
TViaTool& ViaTool();

} // namespace tsx
