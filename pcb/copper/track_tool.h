#pragma once
// The track tool: each left click fixes a node, a rubber band follows the pointer from the last
// fixed node in any, 45-degree or 90-degree steps, and a right click or Esc completes the track.
// The track enters the document (one undo step) when its second node is fixed.
#include "framework/view/afx_tool.h"

#include <cstdint>
#include <memory>

namespace tsx {

class TAfxDocument;
class TPCBTrackObj;

constexpr int16_t TrackToolId = 1;
constexpr int16_t TrackToolButton = 200;
enum TTrackAngleMode : uint8_t { AnyAngle = 0, Angle45 = 1, Angle90 = 2 };

inline constexpr const char* TrackStartHint = "Click where the track is to start.";
inline constexpr const char* TrackEndHint =
    "Now move to where the track is to end and release the mouse button";
inline constexpr const char* TrackLayerHiddenQuestion =
    "The track layer is currently hidden. Do you wish to show the layer now?";
inline constexpr const char* TrackFullMessage =
    "This track has reached the maximum number of nodes. It has been automatically completed.";

class TPCBTrackTool : public TAfxTool
{
public:
  TPCBTrackTool();
  ~TPCBTrackTool() override;

  TPCBTrackObj* Track = nullptr; // the tool's until its second node, then its document's
  bool NoTrack = true;
  bool Drawing = false;
  uint8_t NodeIndex = 0;
  bool BandShown = false;
  TAfxDocumentView* View = nullptr;
  bool DoubleClick = false;
  bool Active = false;
  uint8_t AngleMode = Angle45;
  TPoint Anchor;

  void Activate() override;
  // A track being drawn is completed as by a right click (or removed when it has fewer than two
  // distinct nodes), so no track is ever left with document-point nodes.
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void DblClick(TAfxDocumentView* view) override { DoubleClick = true; }
  void DragOver(TAfxDocumentView* view, void* source, int x, int y, int state,
                bool& accept) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  // The document is about to be replaced (undo): the track in progress is completed first, so
  // that the page keeps no half-drawn track, and then forgotten.
  void Reset() override;

  // The point restricted to the angle mode about the anchor.
  TPoint Constrain(TPoint p) const;

private:
  void DrawBand();
  void EraseBand();
  void MoveBand(TPoint q);
  // Ends the track in progress: kept (and selected when asked) with two or more distinct nodes,
  // otherwise removed.
  void Complete(bool select = true);
  // Frees a track that never reached the document; one in the document is deleted from it.
  void DiscardTrack();
  // Forgets a track whose document was closed or whose page was replaced under the tool.
  bool TrackLost();

  std::unique_ptr<TPCBTrackObj> pending_; // the track before it enters the document
  TAfxDocument* document_ = nullptr;      // the document it entered
};

TPCBTrackTool& TrackTool();

} // namespace tsx
