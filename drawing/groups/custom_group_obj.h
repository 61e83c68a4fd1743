#pragma once
// The mechanism of every container object (plain groups, component symbols): it owns its
// children, keeps their rectangles relative to its own top-left in a reference frame, and draws,
// prints, hit-tests, turns, mirrors and stores them as one, placing each child by scaling its
// stored rectangle from the reference frame into the rectangle it is drawn at.
#include "framework/document/document_obj.h"

#include <array>
#include <memory>
#include <vector>

namespace tsx {

// The smallest line width a group reports, whatever its children.
constexpr int16_t MinGroupLineWidth = 5;
// Half the side of the boxes in which snapping looks for a child's near and far points.
constexpr int NearSnapReach = 40, FarSnapReach = 400;

// A child's stored rectangle placed in r, the group's rectangle, when the reference frame is
// reference. A reference extent of 0 cannot be scaled from: that axis is taken one to one.
TRect PlaceInRect(const TRect& child, const TRect& r, TPoint reference);

class TAfxCustomGroupObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TAfxCustomGroupObj, TAfxDocumentObj)

public:
  using TChildList = std::vector<std::unique_ptr<TAfxDocumentObj>>;

  TAfxCustomGroupObj() = default;
  ~TAfxCustomGroupObj() override;

  TChildList Children;
  int16_t ReferenceWidth = 0;
  int16_t ReferenceHeight = 0;
  // Zeroed whenever the children or their layers change; nothing reads it.
  std::array<uint8_t, LayerCount> LayerCache{};
  int16_t MaxChildLineWidth = MinGroupLineWidth;

  TPoint ReferenceSize() const { return {ReferenceWidth, ReferenceHeight}; }
  // The child's stored rectangle placed in the group's rectangle r.
  TRect PlaceChild(const TAfxDocumentObj& child, const TRect& r) const
  {
    return PlaceInRect(child.Bounds, r, ReferenceSize());
  }

  // Children: the group owns them; each is marked as a member with the group as its parent.
  void AppendChild(std::unique_ptr<TAfxDocumentObj> child);
  // Empties the list and hands the children over, still marked as members.
  TChildList TakeChildren();

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void ForEachOwnedObject(const std::function<void(TAfxDocumentObj&)>& f) override;
  void DetachForDiscard() override;
  // Each child's own data, last to first, then the children themselves, as the destructor ends
  // them; the group is left as an empty one.
  void FreeData() override;

  void Initialize() override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void Print(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
             TAfxPrintInfo* job, int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override;
  bool IsOnLayer(TAfxDocumentView* view, int layer) override;
  THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                      int layer) override;
  THandleSet GetHandles() override { return BoxHandles(); }
  TPoint GetHandleDirection(THandleCode code) override;
  void AfterPaste() override;
  int GetLineWidth(TAfxDocumentView* view) override;
  void AfterLoad() override;
  void SetLayer(int layer) override;
  bool SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                       int maxLength) override;
  bool SnapToFarPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                      int maxLength) override;
  bool IsHandleHollow(THandleCode code) override { return true; }
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;
  void SetReferenceRect(const TRect& r) override;
  void NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view) override;
  void SetSymbolFlags(bool symbolMember, bool hasPcbSymbol) override;
  // A change of size rewrites the children's rectangles in a frame equal to the new bounds, so
  // that the reference size always agrees with the bounds: the record carries no reference
  // size, and drawing in place takes the children one to one.
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;

  // Sets the run-time symbol-part flag (SymbolMember) before it is copied to the children; a
  // plain group leaves it as it is.
  virtual void UpdateGroupFlags() {}
  // Whether the view shows objects of the class (children it does not show are neither drawn,
  // printed, hit nor counted on a layer).
  virtual bool IsChildShown(TAfxDocumentView* view, const TAfxClass& cls);

  // MaxChildLineWidth from the children (at least 5); LayerCache zeroed.
  void UpdateFromChildren();
  // UpdateGroupFlags, then the symbol-part flag handed down (an inner group sets its own).
  void PropagateGroupFlags();

private:
  void FreeChildren();
  void ReadChildren(TStream& s, bool fresh);
  void WriteChildren(TStream& s, bool fresh);
  bool SnapToPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint, int maxLength,
                   bool far);
  enum class TTurn { Left, Right, Half };
  void TurnChildren(TTurn turn);
};

} // namespace tsx
