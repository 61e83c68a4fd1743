#pragma once
// What the group tests share: the group classes registered as at start-up, and a child kind that
// remembers how it was drawn, hit and turned.
#include "drawing/groups/group_classes.h"
#include "drawing/groups/group_obj.h"
#include "framework/document/drawing_state.h"
#include "framework/document/test_objects.h"
#include "platform/canvas.h"

#include <string>
#include <vector>

namespace tsx {

using Bytes = std::vector<uint8_t>;

// A child that fills the rectangle it is drawn at and logs each Draw: the rectangle, the bounds
// it was given and the layer asked for. It is inside exactly its rectangle.
class TTestChildObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TTestChildObj, TAfxDocumentObj)

public:
  struct TDrawn
  {
    TRect rect;
    TRect bounds;
    TRect clip;
    int layer;
  };
  std::vector<TDrawn> Drawn;
  std::vector<TRect> Hits;
  std::vector<std::string> Turns;
  std::vector<std::pair<TRect, TRect>> Moves;
  int LineWidth = 1;
  TColor Colour = 0x000000FF;
  bool Snaps = false;

  void Draw(TCanvas& canvas, TAfxDocumentView*, uint8_t, const TRect& r, int layer) override
  {
    Drawn.push_back({r, Bounds, DrawingState().ClipRect, layer});
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(Colour);
    canvas.FillRect(r);
  }
  void Print(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, TAfxPrintInfo*,
             int layer) override
  {
    Drawn.push_back({r, Bounds, DrawingState().ClipRect, layer});
    (void)canvas;
    (void)view;
    (void)mode;
  }
  THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView*, bool, int) override
  {
    Hits.push_back(r);
    return PtInRect(r, p) ? HitInside : HitOutside;
  }
  int GetLineWidth(TAfxDocumentView*) override { return LineWidth; }
  bool SnapToNearPoint(TAfxDocumentView*, TPoint& p, int, std::string& hint, int) override
  {
    if (!Snaps) return false;
    p = Bounds.TopLeft();
    hint = "near " + std::to_string(Bounds.left);
    return true;
  }
  void RotateLeft() override
  {
    Turns.push_back("left at " + std::to_string(Bounds.left) + "," + std::to_string(Bounds.top));
    TAfxDocumentObj::RotateLeft();
  }
  void NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView*) override
  {
    Moves.push_back({oldRect, newRect});
  }
  void Flip(bool flipX, bool flipY) override
  {
    Turns.push_back("flip at " + std::to_string(Bounds.left) + "," + std::to_string(Bounds.top));
    TAfxDocumentObj::Flip(flipX, flipY);
  }
};

constexpr uint16_t TestChildId = 5201; // 0x1451

inline void RegisterGroupsForTest()
{
  static bool done = false;
  RegisterTestClasses();
  if (done) return;
  RegisterGroupClasses();
  RegisterStreamClass(TestChildId, TTestChildObj::StaticClass());
  done = true;
}

// A child on the layer with its stored (relative) rectangle.
template <class T = TTestChildObj> T* AddChild(TAfxCustomGroupObj& g, TRect r, int layer = 14)
{
  auto c = std::make_unique<T>();
  c->CreateRect(r);
  c->Layer = int16_t(layer);
  T* raw = c.get();
  g.AppendChild(std::move(c));
  return raw;
}

// A group at the rectangle whose reference frame is the rectangle's size.
inline std::unique_ptr<TAfxGroupObj> MakeGroup(TRect r)
{
  RegisterGroupsForTest();
  auto g = std::make_unique<TAfxGroupObj>();
  g->CreateRect(r);
  return g;
}

} // namespace tsx
