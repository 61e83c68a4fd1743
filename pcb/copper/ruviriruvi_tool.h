#pragma once
// The RuvirIruvi tool: the user drags a connection as with the net tool, and on release it goes
// into the document under one undo step and is handed to the router, which replaces it with
// tracks or says why it could not.
#include "framework/view/afx_tool.h"

#include <memory>

namespace tsx {

class TNetObj;

constexpr int16_t TrackAssistToolId = 7;
constexpr int16_t RuvirIruviToolButton = 204;
inline constexpr const char* RuvirIruviStartHint =
    "Click where the RuvirIruvi is to start then press and hold down the mouse button.";
inline constexpr const char* RuvirIruviEndHint =
    "Now move to where the RuvirIruvi is to end and release the mouse button.";

class TTrackAssistTool : public TAfxTool
{
public:
  TTrackAssistTool();
  ~TTrackAssistTool() override;

  std::unique_ptr<TNetObj> Net; // the connection being dragged, not yet in a document
  bool Drawing = false;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  // May pass on the router's abort exception; the tool is current again either way.
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  void Reset() override;

private:
  TAfxDocumentView* view_ = nullptr;
};

TTrackAssistTool& TrackAssistTool();

} // namespace tsx
