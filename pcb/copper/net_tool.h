#pragma once
// The net tool: press where a connection starts, drag to where it ends and release; the net
// enters the document as one undo step, and the user is offered to show and unlock the nets.
#include "framework/view/afx_tool.h"

#include <memory>

namespace tsx {

class TNetObj;

constexpr int16_t NetToolId = 6;

inline constexpr const char* NetStartHint =
    "Click where the net is to start then press and hold down the mouse button.";
inline constexpr const char* NetEndHint =
    "Now move to where the net is to end and release the mouse button.";
inline constexpr const char* NetsHiddenQuestion =
    "Nets are currently hidden. Do you wish to display them now?";
inline constexpr const char* NetsLockedQuestion =
    "Nets are currently locked so they cannot be edited or moved. Do you wish to unlock the nets "
    "now?";

class TNetTool : public TAfxTool
{
public:
  TNetTool();
  ~TNetTool() override;

  std::unique_ptr<TNetObj> Net; // the net being drawn, until it enters the document
  bool Drawing = false;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  // A net being drawn is dropped.
  void Reset() override;

private:
  TAfxDocumentView* view_ = nullptr;
};

TNetTool& NetTool();

} // namespace tsx
