#pragma once
// A copper pad: a round, square, squashed, edge-connector or surface-mount land of a width and
// height in thou, optionally drilled with a round hole. Its bounds always follow from its size
// and orientation, so its centre is its position; track nodes and net ends on its centre follow
// it when it moves.
#include "framework/document/document_obj.h"

#include <functional>
#include <string>

namespace tsx {

constexpr uint16_t PadClassId = 1002;

enum TPadStyle : uint8_t {
  psRoundPad = 0,
  psSquarePad = 1,
  psSquashedPad = 2,
  psEdgeConnectorPad = 3,
  psSurfaceMountPad = 4,
};
constexpr uint8_t PadStyleCount = 5;
// The names of the styles, as the pad dialog lists them.
const char* PadStyleName(uint8_t style);
// Orientations 0 and 1 lay the width along x, 2 and 3 along y; an edge connector's rounded end
// is at the top, bottom, right or left.
constexpr uint8_t PadOrientationCount = 4;
// Widths, heights and holes read from files lie in 0..this; nothing on a board is larger.
constexpr int16_t MaxPadSizeThou = 10000;
// A track node or net end this close to a pad's old centre, in x and in y, follows the pad.
constexpr int PadFollowDistance = 20;
// A point this close to a pad's centre, in x and in y, snaps onto it.
constexpr int PadSnapDistance = 40;

class TPCBPadObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TPCBPadObj, TAfxDocumentObj)

public:
  uint8_t Style = 0;
  int16_t Width = 0;  // thou
  int16_t Height = 0; // thou
  int16_t Hole = 0;   // diameter, thou
  bool HasHole = false;
  uint8_t Orientation = 0;

  // The virtual constructor: a pad of the default style, sizes and hole centred on p, on the
  // layer the placement view's current layer chooses (through, without a placement view).
  virtual void CreatePadAt(TPoint p);
  // Stores the values and sizes the bounds about their centre. Unless initial, the old and new
  // areas are invalidated and the bounds set through SetBounds.
  void SetPadAttributes(bool initial, uint8_t style, int16_t width, int16_t height, int16_t hole,
                        bool hasHole);
  // The bounds the stored sizes and orientation give about the centre of r.
  TRect BoundsFromSize(const TRect& r) const;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  bool IsOnLayer(TAfxDocumentView* view, int layer) override;
  THandleSet GetHandles() override;
  std::string GetHandleName(THandleCode) override { return "pad"; }
  TPoint GetHandleDirection(THandleCode code) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void EditItem() override;
  std::string GetKindName() override { return "Pad"; }
  TPoint GetAnchor() override { return {10000, 10000}; }
  bool SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                       int maxLength) override;
  bool IsHandleHollow(THandleCode) override { return true; }
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;
  void NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view) override;

  // The centre of the bounds: integer halves from the top-left.
  TPoint Centre() const;

protected:
  // The six fields after the object record, checked: a style, orientation or size out of range
  // refuses the record.
  void ReadPadFields(TStream& s);
  void WritePadFields(TStream& s) const;

private:
  void DrawHole(TCanvas& canvas, TAfxDocumentView& view, const TRect& r);
  void DrawShape(TCanvas& canvas, TAfxDocumentView& view, uint8_t mode, const TRect& r);
};

// What the pad asks of the program above it: whether a view shows pads (View > Display > Pads >
// Show Pads) and the pad dialog for the selection. Each setter answers the handler it replaces;
// without handlers every view shows pads and editing does nothing.
using TShowPadsQuery = std::function<bool(const TAfxDocumentView&)>;
TShowPadsQuery SetShowPadsQuery(TShowPadsQuery query);
using TPadDialogHandler = std::function<void()>;
TPadDialogHandler SetPadDialogHandler(TPadDialogHandler handler);

// The follow rule of a moved pad: track nodes and net ends within PadFollowDistance of the old
// centre move onto the new one. Tracks and nets that move with the selection are left alone.
void FollowMovedPad(TAfxDocumentObj& pad, TPoint oldCentre, TPoint newCentre,
                    TAfxDocumentView* view);

} // namespace tsx
