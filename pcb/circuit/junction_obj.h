#pragma once
// A junction dot: where three or more wire ends meet. Dots are never placed by hand; the junction
// upkeep adds and removes them. They cannot be selected and are never hit.
#include "framework/document/document_obj.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace tsx {

constexpr uint16_t WireJunctionClassId = 1009;
constexpr int JunctionRadius = 20; // document units each side of the meeting point
constexpr int16_t JunctionPenThou = 6;

class TWireJunctionObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TWireJunctionObj, TAfxDocumentObj)

public:
  int16_t NetId = 0; // the connectivity analysis's net; not stored

  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  void Select(TAfxDocumentView*, bool) override {}
  THandleCode HitTest(TPoint, const TRect&, TAfxDocumentView*, bool, int) override
  {
    return HitOutside;
  }
  THandleSet GetHandles() override;
  TPoint GetHandleDirection(THandleCode code) override;
  bool IsHandleHollow(THandleCode) override { return true; }
  std::string GetHandleName(THandleCode) override { return "junction"; }
  std::string GetKindName() override { return "Junction"; }
  TPoint GetPivot() override { return {10000, 10000}; }
  TPoint GetAnchor() override { return {10000, 10000}; }
  void SetReferenceRect(const TRect&) override {}
  void RegisterJunctions(const TRect& rect) override;

  // Bounds the point +- JunctionRadius, on the pins layer.
  virtual void CreateAt(TPoint p);
};

std::unique_ptr<TWireJunctionObj> CreateJunctionAt(TPoint p);

// The fill of junction dots in a view; the program keeps it with each view. Answers the query it
// replaces; without one dots are red.
using TJunctionColourQuery = std::function<TColor(const TAfxDocumentView&)>;
TJunctionColourQuery SetJunctionColourQuery(TJunctionColourQuery query);
TColor JunctionColourOf(const TAfxDocumentView* view);

} // namespace tsx
