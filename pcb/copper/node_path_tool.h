#pragma once
// The tool that draws a polyline node by node (the track tool, the wire tool): each left click
// fixes a node, a rubber band follows the pointer from the last fixed node in any, 45-degree or
// 90-degree steps, and a right click or Esc completes the line. The line enters the document
// (one undo step) when its second node is fixed. Kinds give their texts, object and layer.
#include "framework/view/afx_tool.h"

#include <cstdint>
#include <memory>

namespace tsx {

class TAfxDocument;
class TNodePathObj;

enum TTrackAngleMode : uint8_t { AnyAngle = 0, Angle45 = 1, Angle90 = 2 };

// The texts a kind's tool shows.
struct TNodePathToolTexts
{
  const char* startHint;
  const char* endHint;
  const char* layerHiddenQuestion;
  const char* fullMessage;
  const char* undoCaption;
};

class TNodePathTool : public TAfxTool
{
public:
  TNodePathTool(int16_t id, const TNodePathToolTexts& texts);
  ~TNodePathTool() override;

  TNodePathObj* Track = nullptr; // the line drawn: the tool's until its second node, then its
                                 // document's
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
  // A line being drawn is completed as by a right click (or removed when it has fewer than two
  // distinct nodes), so no line is ever left with document-point nodes.
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void DblClick(TAfxDocumentView* view) override { DoubleClick = true; }
  void DragOver(TAfxDocumentView* view, QObject* source, int x, int y, int state,
                bool& accept) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  // The document is about to be replaced (undo): the line in progress is completed first, so
  // that the page keeps no half-drawn line, and then forgotten.
  void Reset() override;

  // The point restricted to the angle mode about the anchor.
  virtual TPoint Constrain(TPoint p) const;
  // The document point a press or move at p gives before the angle mode: a nearby connection
  // point, else the grid point (the snap indicator shows which).
  virtual TPoint SnapPress(TAfxDocumentView& view, TPoint p) const;

protected:
  // A new two-node line at p with document-point nodes, for a first press in `active`.
  virtual std::unique_ptr<TNodePathObj> CreateLine(TPoint p, TAfxDocumentView& active) = 0;
  // The layer a new line goes on.
  virtual int16_t LineLayer(TAfxDocumentView& active) const = 0;
  // A press was accepted and the line drawn as far as it goes.
  virtual void PressAccepted(TAfxDocument& document) {}
  // Whether a completed line becomes the selection (otherwise the view only reports one).
  virtual bool SelectsCompletedLine() const { return true; }
  // The cursor shown while the tool is current, and whether activating it shows the start hint.
  virtual int ToolCursor() const { return 0; }
  virtual bool HintsOnActivate() const { return true; }

  // The constrained point of the view's client pixel.
  TPoint PressPoint(TAfxDocumentView& view, int x, int y) const;

private:
  void DrawBand();
  void EraseBand();
  void MoveBand(TPoint q);
  // Ends the line in progress: kept (and selected when asked) with two or more distinct nodes,
  // otherwise removed.
  void Complete(bool select = true);
  // Frees a line that never reached the document; one in the document is deleted from it.
  void DiscardTrack();
  // Forgets a line whose document was closed or whose page was replaced under the tool.
  bool TrackLost();

  TNodePathToolTexts texts_;
  std::unique_ptr<TNodePathObj> pending_; // the line before it enters the document
  TAfxDocument* document_ = nullptr;      // the document it entered
};

} // namespace tsx
