#pragma once
// A view of a document: one window on its page with its own zoom, page offset, visible layers,
// grid and snap settings, colours and selection. It converts between document units and the
// window's pixels; every drawing, hit test, handle and rubber band goes through it. A print-mode
// view has no window and draws onto images and printers.
#include "framework/stream/persistent.h"
#include "framework/view/view_port.h"
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentPage;
class TAfxDocumentObj;
class TCanvas;

// The zoom of every view stays within these, per cent.
constexpr int16_t MinZoom = 25, MaxZoom = 400;

// Only the low byte of a class access word decides whether the view shows the class.
constexpr bool ClassAccessShows(uint16_t access)
{
  return (access & 0x00FF) != 0;
}

// The document point that a print-mode view maps to pixel (0, 0).
TPoint& PageImageOrigin();

class TAfxDocumentView : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxDocumentView, TAfxPersistent)

public:
  // A screen view with its viewport; InitSettings has run.
  TAfxDocumentView();
  ~TAfxDocumentView() override;
  // A view without window for drawing onto images and printers, of the current view class, made
  // by that class's print-mode constructor.
  static std::unique_ptr<TAfxDocumentView> CreatePrintView();
  // The last step of CreatePrintView, on the new print view: the application's own defaults.
  virtual void PrintViewCreated() {}
  // The view's window has been made and linked (Form is set): the application sets up its parts.
  virtual void FormCreated() {}
  // A picture view takes the application's display switches of the view it copies, or, without
  // one, the pictures' own: the first and third on, the second and fourth off.
  virtual void TakeDisplaySwitches(const TAfxDocumentView* from) {}

  bool ShowPage = false;
  bool Destroying = false;
  TAfxDocumentPage* Page = nullptr;
  TAfxDocument* Document = nullptr;
  uint8_t DrawMode = 0;
  int16_t GridUnit = 32;
  TColor GridColour = 0x00FF0000;
  TColor PrintAreaColour = 0;
  uint8_t GridStyle = 0;
  bool GridInFront = true;
  bool GridVisible = false;
  bool GridSnap = false;
  bool ObjectSnap = false;
  bool ShowPrintArea = false;
  std::array<bool, 18> LayerVisible{};
  std::array<TColor, 18> LayerColours{};
  TColor PageColour = 0;
  TColor DeskColour = 0;
  int16_t CurrentLayer = 0;
  int16_t Zoom = 100;
  std::vector<TAfxDocumentObj*> Selection;
  TPoint PageOffset;
  int16_t GridDivisionsX = 0;
  int16_t GridDivisionsY = 0;
  int16_t GridSpacingX = 0;
  int16_t GridSpacingY = 0;
  bool GridDivisionDots = false;
  bool ShowOrigin = false;
  bool ResizePending = false;
  bool MinimisedFromMaximised = false;
  bool SuppressDrawing = false;
  bool PrintMode = false;
  bool NotifyAfterPaint = false;
  bool SettingsPending = true;
  bool ToolMarkShown = false;
  TPoint ToolMarkPosition;
  bool ToolMarkHidden = false;
  std::string Caption;

  // The window's drawing surface and scroll state; nil in a print-mode view.
  std::unique_ptr<TAfxViewPort> ViewPort;

  // Access.
  static TAfxDocumentView* GetActiveView();
  bool IsActive() const { return GetActiveView() == this; }
  TAfxDocument* GetDocument() const { return Document; }
  TAfxDocumentPage* GetPage() const { return Page; }
  virtual void SetPage(TAfxDocumentPage* page);
  // The canvas on which the view draws at once (handles, rubber bands, marks).
  TCanvas& GetCanvas();
  virtual bool CanClose();
  // Detaches from the document (which frees itself with its last view) and frees the view.
  virtual void Release();
  virtual void ContentsChanged() {}
  bool IsLayerVisible(int layer) const
  {
    return layer >= 0 && layer < int(LayerVisible.size()) && LayerVisible[size_t(layer)];
  }

  // Co-ordinates: at 100 % one pixel is ten document units.
  // The print preview and the application's views change the mapping.
  virtual TPoint DocToScreen(TPoint p) const;
  virtual TPoint ScreenToDoc(TPoint p) const;
  TRect DocToScreen(const TRect& r) const
  {
    return {DocToScreen(r.TopLeft()), DocToScreen(r.BottomRight())};
  }
  TRect ScreenToDoc(const TRect& r) const
  {
    return {ScreenToDoc(r.TopLeft()), ScreenToDoc(r.BottomRight())};
  }
  int HorzScroll() const { return ViewPort ? ViewPort->HorzPosition : 0; }
  int VertScroll() const { return ViewPort ? ViewPort->VertPosition : 0; }

  // Zoom and scrolling.
  void SetZoom(int percent);
  void ZoomToRect(TRect r);
  void UpdatePageOffset(int clientWidth, int clientHeight);
  void UpdateScrollRanges(TPoint pageSize);
  // The document's page size reached the view.
  virtual void SetPageSize(TPoint size) { UpdateScrollRanges(size); }
  // Scrolls so that the pixel positions become the scroll bars' positions; repaints.
  void ScrollTo(int horz, int vert);

  // Painting.
  virtual void Paint(TCanvas& canvas);
  virtual void PaintBackground(TCanvas& canvas, const TRect& clip, TPoint offset);
  virtual void PaintGrid(TCanvas& canvas, const TRect& clip, TPoint offset);
  virtual void SetDefaultPens(TCanvas& canvas);
  virtual void RedrawAll();
  // 0 invalidate the object's area, 1 draw it at once, 2 invalidate everything, 3 toggle the
  // selection handles.
  void Refresh(int kind, TAfxDocumentObj* obj);
  void DrawOriginMarker(TCanvas& canvas, TPoint p, uint8_t mode);
  // Repaints what is invalid into the surface now.
  void UpdateNow();
  void InvalidateScreenRect(const TRect& r);
  void InvalidateAll();

  // Selection.
  void Select(TAfxDocumentObj* obj, bool add);
  void Deselect(TAfxDocumentObj* obj);
  void ClearSelection();
  bool IsSelected(const TAfxDocumentObj* obj) const;
  TAfxDocumentObj* GetFirstSelected() const { return Selection.at(0); }
  void DrawSelectionHandles() { Refresh(3, nullptr); }
  void PaintSelection(TCanvas& canvas, const TRect& clip, TPoint offset);
  void SelectInRect(const TRect& r, bool add);
  void NotifySelectionChanged();
  virtual void SelectionChanged(bool notEmpty, const std::vector<TAfxDocumentObj*>& list);
  bool SelectionOnVisibleLayer() const;

  // Snapping.
  void SnapPointToGrid(TPoint& p) const;
  virtual TPoint AdjustHitPoint(TPoint p) { return p; }
  virtual TPoint AdjustDrawPoint(TPoint p) { return p; }

  // Settings, each with its notification when the view is active.
  void SetLayerVisible(int layer, bool visible);
  void SetDrawMode(uint8_t mode);
  void SetSnap(bool on);
  void SetGridVisible(bool visible);
  void SetGridStyle(int16_t unit, TColor colour, uint8_t style);
  void SetPageOptions(bool showPage, bool showPrintArea);
  void ShowInfoPanel(bool visible);
  bool InfoPanelVisible = true;
  // The viewport's cursor and long hint, shown by the document form.
  void SetCursor(int cursorId);
  void SetHint(const std::string& hint);
  int CursorId = 0;
  std::string Hint;
  // The window that shows the view; tells it of layout, cursor and caption changes.
  struct TFormLink
  {
    virtual ~TFormLink() = default;
    virtual void ViewChanged() {}
    virtual void LayoutChanged() {}
    virtual void Release() {}
  };
  TFormLink* Form = nullptr;
  // Immediate drawing on the surface happened: the window shows it.
  void SurfaceChanged();

  // The application's notifications; the application's view fills them in.
  virtual void InitSettings();
  // The class's access word: a low byte that is not zero lets the class's objects lie on their
  // layers in this view (drawn, hit and selected); the high byte carries the application's flags.
  virtual uint16_t ClassAccess(const TAfxClass& cls) const { return 1; }
  virtual uint16_t QueryClassAccess(const TAfxClass& cls) { return ClassAccess(cls); }
  bool ShowsClass(const TAfxClass& cls) const { return ClassAccessShows(ClassAccess(cls)); }
  // Makes the view the active view and brings the application's controls up to date.
  virtual void Activate();
  virtual void InfoViewTabChanging(int newTab, bool& allowChange) {}
  virtual void InfoViewTabChanged() {}
  virtual void ShowObjectMenu(TAfxDocumentObj* obj, int screenX, int screenY) {}
  virtual void UpdateLayerControls() {}
  virtual void UpdateDrawModeControls() {}
  virtual void UpdateZoomControls() {}
  virtual void UpdateMiscControls() {}
  virtual void UpdateGridControls() {}
  virtual void UpdateUndoControls() {}
  virtual void SetCurrentLayer(int layer)
  {
    CurrentLayer = int16_t(layer);
    UpdateLayerControls();
  }
  virtual void LoadDocumentSettings() {}
  virtual void SaveDocumentSettings() {}
  virtual void ApplyDocumentSettingsOnce();
  virtual void LinkLayerVisibility() { LayerVisible[5] = LayerVisible[4]; }
  virtual void RepaintForm() { InvalidateAll(); }
  virtual void SetCaption(const std::string& caption);

protected:
  struct TPrintModeTag
  {
  };
  explicit TAfxDocumentView(TPrintModeTag);
};

} // namespace tsx
