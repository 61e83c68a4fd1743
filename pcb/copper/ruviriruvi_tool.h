#pragma once
// The RuvirIruvi tool: the user drags a connection as with the net tool, and on release it goes
// into the document under one undo step and is handed to the router, which replaces it with
// tracks or says why it could not.
#include "pcb/copper/corner_drag_tool.h"

namespace tsx {

constexpr int16_t TrackAssistToolId = 7;
constexpr int16_t RuvirIruviToolButton = 204;
inline constexpr const char* RuvirIruviStartHint =
    "Click where the RuvirIruvi is to start then press and hold down the mouse button.";
inline constexpr const char* RuvirIruviEndHint =
    "Now move to where the RuvirIruvi is to end and release the mouse button.";

class TTrackAssistTool : public TCornerDragTool
{
public:
  TTrackAssistTool();

protected:
  std::unique_ptr<TAfxDocumentObj> Begin(TPoint p, TShiftState shift) override;
  // May pass on the router's abort exception; the tool is current again either way.
  void Finish(TAfxDocumentView& view, std::unique_ptr<TAfxDocumentObj> obj) override;
};

TTrackAssistTool& TrackAssistTool();

} // namespace tsx
