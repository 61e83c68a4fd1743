#pragma once
// A view of a document: its page, zoom, layer visibility and colours, and its selection. This is
// the part of the view that documents, pages and objects rely on; the window, scrolling and
// painting build on it.
#include "framework/stream/persistent.h"
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentPage;
class TAfxDocumentObj;
class TCanvas;

class TAfxDocumentView : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxDocumentView, TAfxPersistent)

public:
  TAfxDocumentView();
  ~TAfxDocumentView() override;

  TAfxDocument* Document = nullptr;
  TAfxDocumentPage* Page = nullptr;
  TPoint PageSize;
  int Zoom = 100;
  TColor PageColour = RGB(255, 255, 255);
  std::array<TColor, 18> LayerColours{};
  std::array<bool, 18> LayerVisibleFlags{};
  uint8_t DrawMode = 0;
  bool PrintMode = false;   // a view made only for printing or pictures
  bool ShowOrigin = false;
  bool NotifyAfterPaint = false;
  bool Snap = true;
  std::vector<TAfxDocumentObj*> Selection;

  virtual bool LayerVisible(int layer) const;
  // Whether objects of the class may be shown and picked in this view.
  virtual bool ClassAccess(const TAfxClass& cls) const { return true; }

  // Document notifications.
  virtual void SetPageSize(TPoint size) { PageSize = size; }
  virtual void ApplyDocumentSettingsOnce() {}
  virtual void SaveDocumentSettings() {}
  virtual void UpdateUndoControls() {}
  virtual void UpdateLayerControls() {}
  virtual void SetPage(TAfxDocumentPage* page) { Page = page; }
  virtual void RepaintForm() {}
  virtual void SetCaption(const std::string& caption) { Caption = caption; }
  // 0 invalidates the object's area, 1 draws it at once.
  virtual void RefreshObject(int mode, TAfxDocumentObj* obj) {}
  virtual void InvalidateDocRect(const TRect& r) {}
  virtual void InvalidateScreenRect(const TRect& r) {}

  // Selection.
  virtual void Select(TAfxDocumentObj* obj, bool add);
  virtual void Deselect(TAfxDocumentObj* obj);
  virtual void ClearSelection();
  bool IsSelected(const TAfxDocumentObj* obj) const;

  // Coordinates: at 100 % one pixel is ten document units.
  virtual TPoint DocToScreen(TPoint p) const;
  virtual TRect DocToScreen(const TRect& r) const;
  virtual TRect ScreenToDoc(const TRect& r) const;
  virtual TPoint SnapPoint(TPoint p) const { return p; }
  virtual void SetDefaultPens(TCanvas& canvas) {}
  virtual void DrawOriginMark(TCanvas& canvas, TPoint screen) {}

  // Detaches from the document (which frees itself with its last view) and frees the view.
  virtual void Release();

  std::string Caption;
};

} // namespace tsx
