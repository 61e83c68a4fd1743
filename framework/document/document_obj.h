#pragma once
// The base of every drawable object: its rectangle, layer, flags, quarter turns and flips, its
// links to document, page and parent group, the object record at the front of every kind's
// record, and the virtual operations through which the framework draws, selects, hit-tests,
// transforms, copies and pastes objects without knowing their kinds.
#include "framework/stream/persistent.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentPage;
class TAfxDocumentView;
class TAfxPrintInfo;
class TCanvas;

// Handle codes: 203-214 the framework's box handles, below 203 an object kind's own nodes.
using THandleCode = uint8_t;
constexpr THandleCode hcBottomRight = 207, hcBottom = 208, hcBottomLeft = 209, hcRight = 210,
                      hcLeft = 211, hcTopRight = 212, hcTop = 213, hcTopLeft = 214;
constexpr THandleCode HitOutside = 216;
constexpr THandleCode HitInside = 217;
constexpr THandleCode HitNoHandle = 218;
// A set of handle codes, asked in ascending order.
using THandleSet = std::vector<THandleCode>;
// The eight box handles that can be dragged.
THandleSet BoxHandles();

// Drawing modes handed to Draw and to the pen and brush operations.
enum TDrawMode : uint8_t { dmNormal = 0, dmView = 1, dmQuick = 2, dmDragOutline = 3 };

constexpr int LayerCount = 18;    // layers 0..17
constexpr int16_t AllLayers = 18; // an object on every layer

class TAfxDocumentObj : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxDocumentObj, TAfxPersistent)

public:
  // Fields zero: the constructor of objects being read or pasted. New objects are made with a
  // default-constructed object followed by CreateRect or CreateAtPoint.
  TAfxDocumentObj() = default;
  ~TAfxDocumentObj() override;

  // Fields, in the record's terms.
  TAfxDocument* Document = nullptr;
  TAfxDocumentPage* Page = nullptr;
  TAfxDocumentObj* Parent = nullptr;
  TRect DragRect;
  TRect ReferenceRect;
  TRect Bounds;
  int16_t Layer = 0;
  bool GroupMember = false;
  bool SymbolMember = false;
  bool SymbolHasPcbSymbol = false;
  bool Locked = false;
  bool FlipX = false;
  bool FlipY = false;
  uint8_t QuarterTurns = 0;
  TAfxDocumentObj* LabelOwner = nullptr;
  TAfxDocumentObj* PastedCopy = nullptr; // not stored

  // Stream record.
  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void DetachForDiscard() override;

  // Lifecycle.
  // The objects this one owns (a group's members), for clean-ups that must reach every object
  // of a page; the default owns none.
  virtual void ForEachOwnedObject(const std::function<void(TAfxDocumentObj&)>& f) {}
  // Clears the page and document links of the object and of everything it owns, so that
  // destroying them later touches no freed page.
  void ForgetContainers();
  void CreateRect(const TRect& r);
  virtual void Delete();
  virtual void DeleteWith(TAfxDocumentObj* other);
  virtual void Erase();
  virtual void Initialize() {}
  // Frees what the object holds without ending the object itself; kinds that own data (a group's
  // children, a text's line cache, a picture) free it here and then call the inherited one.
  virtual void FreeData() {}

  // Drawing.
  virtual void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                    int layer)
  {
  }
  virtual void Print(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     TAfxPrintInfo* job, int layer);
  virtual void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                             int layer)
  {
  }
  virtual void DrawDragOutline(TCanvas& canvas, TAfxDocumentView* view, const TRect& r);
  virtual void DrawSelection(TCanvas& canvas, TAfxDocumentView* view, TPoint offset);
  virtual void DrawExtra() {}
  virtual bool IsOnLayer(TAfxDocumentView* view, int layer);
  virtual bool IsPrintedOnLayer(TAfxDocumentView* view, int layer)
  {
    return IsOnLayer(view, layer);
  }
  virtual void Invalidate();
  virtual void Redraw();
  virtual void RedrawInView(TAfxDocumentView* view);
  virtual int GetLayer() const { return Layer; }
  virtual void BringToFront();
  virtual void SendToBack();
  virtual void Select(TAfxDocumentView* view, bool add);
  virtual void Deselect(TAfxDocumentView* view);
  // Centres a new object of the default size on the point (constructor operation).
  virtual void CreateAtPoint(TAfxDocumentView* view, TPoint p);
  virtual void Placed() {}
  virtual TPoint GetDefaultSize() { return {32, 32}; }
  virtual void SetBounds(const TRect& r, TAfxDocumentView* view);
  virtual TRect GetOffsetBounds(TPoint offset) const
  {
    return OffsetRect(Bounds, offset.x, offset.y);
  }
  virtual THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                              int layer);
  virtual bool IntersectsRect(const TRect& r, const TRect& other);
  virtual TRect GetUpdateRect();
  virtual bool IntersectsSelectRect(const TRect& r, const TRect& other);

  // Handles.
  virtual THandleSet GetHandles() { return {}; }
  virtual TPoint GetHandlePoint(THandleCode code);
  virtual std::string GetHandleName(THandleCode code);
  virtual TRect GetHandleRect(THandleCode code, TAfxDocumentView* view);
  virtual TPoint GetHandleDirection(THandleCode code);
  virtual int GetHandleCursor(THandleCode code);
  virtual void DrawHandle(THandleCode code, TCanvas& canvas, TAfxDocumentView* view, TPoint offset);
  virtual bool IsNodeHandle(THandleCode code) { return false; }
  virtual void BeginNodeDrag(THandleCode code, TAfxDocumentView* view) {}
  virtual void DragNode(THandleCode code, TPoint p, TAfxDocumentView* view) {}
  virtual void EndNodeDrag(THandleCode code, TAfxDocumentView* view) {}
  virtual void DragHandle(THandleCode code, TPoint p, TAfxDocumentView* view);
  virtual TRect GetDraggedBounds(THandleCode code, TPoint p);

  virtual void SetAsDefault() {}
  // Copy and paste through the private clipboard.
  virtual void StoreCopy(TStream& s);
  virtual void LoadCopy(TStream& s);
  virtual void AfterPaste() {}
  virtual void CopyToClipboard();
  virtual void EditItem() {}
  // Asked by one of the object's labels to edit what it shows.
  virtual void EditLabel(TAfxDocumentObj* label) {}
  virtual int GetLineWidth(TAfxDocumentView* view) { return 1; }
  virtual int GetHitWidth(TAfxDocumentView* view) { return GetLineWidth(view); }
  virtual std::string GetKindName() { return {}; }
  virtual std::string GetDescription() { return GetKindName(); }
  virtual void AfterLoad() {}
  virtual void SetLayer(int layer);

  // Pivot, anchor, mapping and snapping.
  virtual TPoint GetPivot() { return {10000, 10000}; }
  virtual TPoint GetAnchor() { return {0, 0}; }
  virtual TPoint MapToBounds(TPoint fraction, int xDenominator, int yDenominator);
  virtual TPoint GetRotatedPivot();
  virtual TPoint GetRotatedAnchorOffset();
  // Kinds with connection points move p onto the nearest one and describe it in the hint.
  virtual bool SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                               int maxLength)
  {
    return false;
  }
  virtual bool SnapToFarPoint(TAfxDocumentView* view, TPoint& p, int layer, std::string& hint,
                              int maxLength)
  {
    return false;
  }
  virtual bool IsHandleHollow(THandleCode code) { return false; }

  // Rotation and flipping.
  virtual void SetRotation(int quarterTurns);
  virtual void SwapFlips();
  virtual void RotateLeft();
  virtual void RotateRight();
  virtual void Rotate180();
  virtual void Flip(bool flipX, bool flipY);
  virtual void FlipContents(bool flipX, bool flipY) { Flip(flipX, flipY); }
  virtual void RemoveFlips();

  virtual void SetReferenceRect(const TRect& r) { ReferenceRect = r; }
  virtual void NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view) {}
  virtual std::string GetHandleHint(THandleCode code);
  virtual std::string GetDragHint(THandleCode code);
  virtual void RemoveLabel(TAfxDocumentObj* label) {}
  virtual bool CanChangeLayer() { return true; }
  virtual bool CanModify() { return true; }
  virtual void AddDependents(std::vector<TAfxDocumentObj*>& list) {}
  virtual void SelectPasted(TAfxDocumentView* view) { Select(view, true); }
  // Circuit analysis: an object placed at `rect` registers its wire ends
  // (segments = false) or its segments (segments = true), and its junction
  // dots, with the analysis in progress. Only the circuit kinds take part.
  virtual void RegisterConnections(const TRect& rect, bool segments) {}
  virtual void RegisterJunctions(const TRect& rect) {}
  virtual bool HasStyleOption(int option) { return false; }
  virtual bool IsStyleOptionSet(int option) { return GetStyleOption(option) != 0; }
  virtual int GetStyleOption(int option) { return 0; }
  virtual void SetStyleOption(int option, int value) {}
  virtual void ClearStyleOption(int option) {}
  virtual void SetSymbolFlags(bool symbolMember, bool hasPcbSymbol)
  {
    SymbolMember = symbolMember;
    SymbolHasPcbSymbol = hasPcbSymbol;
  }

  // Non-virtual helpers.
  void NormaliseBounds() { Bounds = NormalizeRect(Bounds); }
  virtual void BoundsChanged() {}
  TAfxDocument* GetDocument() const { return Document; }
  TAfxDocumentPage* GetPage() const { return Page; }
  TAfxDocumentObj* GetTopParent();
  TRect GetNestedRect() const;
  static void DrawRect(const TRect& r, TCanvas& canvas);
  static void DrawPolyline(const TPoint* points, int count, TCanvas& canvas);

  // Pen and brush in the view's layer colours, as the drawing mode allows.
  void SetPenColor(TColor colour, TCanvas& canvas, TAfxDocumentView* view, uint8_t mode);
  void SetPenWidth(int width, TCanvas& canvas, TAfxDocumentView* view, uint8_t mode);
  void SetPenStyle(int style, TCanvas& canvas, TAfxDocumentView* view, uint8_t mode);
  void SetBrushColor(TColor colour, TCanvas& canvas, TAfxDocumentView* view, uint8_t mode);
  void SetBrushStyle(int style, TCanvas& canvas, TAfxDocumentView* view, uint8_t mode);

  // The flags word of the current record form.
  uint16_t FlagsWord() const;

private:
  // The five flag bytes of the older record form and of the copy record, checked.
  void ReadFlagBytes(TStream& s);
  void CheckLayerAndTurns() const;
};

} // namespace tsx
