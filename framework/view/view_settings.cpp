// Activation and the view's settings: each stores the setting, repaints when the picture changes
// and, on the active view, lets the application bring its controls up to date.
#include "framework/document/document.h"
#include "framework/view/document_view.h"

namespace tsx {

void TAfxDocumentView::Activate()
{
  DocState().ActiveView = this;
  // Read before the control updates below, so that they run with the refreshed snap setting in
  // place.
  GridSnap = GetSnapToGrid();
  UpdateLayerControls();
  UpdateDrawModeControls();
  UpdateZoomControls();
  UpdateMiscControls();
  UpdateGridControls();
  UpdateUndoControls();
}

void TAfxDocumentView::ApplyDocumentSettingsOnce()
{
  if (!SettingsPending) return;
  // Cleared before the load, so a call that comes back here while the settings load returns at
  // once.
  SettingsPending = false;
  LoadDocumentSettings();
}

void TAfxDocumentView::SetLayerVisible(int layer, bool visible)
{
  // The test comes before the size_t cast, which would turn -1 into a huge index. A bad layer
  // causes no repaint.
  if (layer < 0 || layer >= int(LayerVisible.size())) return;
  LayerVisible[size_t(layer)] = visible;
  Refresh(2, nullptr);
  if (IsActive()) UpdateLayerControls();
}

void TAfxDocumentView::SetDrawMode(uint8_t mode)
{
  DrawMode = mode;
  Refresh(2, nullptr);
  if (IsActive()) UpdateDrawModeControls();
}

// Snapping leaves the picture as it is, so only the controls are updated.
void TAfxDocumentView::SetSnap(bool on)
{
  GridSnap = on;
  if (IsActive()) UpdateGridControls();
}

void TAfxDocumentView::SetGridVisible(bool visible)
{
  GridVisible = visible;
  Refresh(2, nullptr);
  if (IsActive()) UpdateGridControls();
}

void TAfxDocumentView::SetGridStyle(int16_t unit, TColor colour, uint8_t style)
{
  GridUnit = unit;
  GridColour = colour;
  GridStyle = style;
  Refresh(2, nullptr);
  if (IsActive()) UpdateGridControls();
}

// The flags show at the next repaint, which the caller has to ask for.
void TAfxDocumentView::SetPageOptions(bool showPage, bool showPrintArea)
{
  ShowPage = showPage;
  ShowPrintArea = showPrintArea;
}

void TAfxDocumentView::ShowInfoPanel(bool visible)
{
  InfoPanelVisible = visible;
  // The panel affects the form's layout, whereas cursor, hint and caption only need ViewChanged().
  if (Form) Form->LayoutChanged();
}

void TAfxDocumentView::SetCursor(int cursorId)
{
  CursorId = cursorId;
  if (Form) Form->ViewChanged();
}

void TAfxDocumentView::SetHint(const std::string& hint)
{
  Hint = hint;
  if (Form) Form->ViewChanged();
}

void TAfxDocumentView::SetCaption(const std::string& caption)
{
  Caption = caption;
  if (Form) Form->ViewChanged();
}

// Reports the whole image as changed, so code that draws straight on the canvas calls it once
// after its last stroke.
void TAfxDocumentView::SurfaceChanged()
{
  if (ViewPort) ViewPort->Surface.NotifyChanged(ViewPort->Surface.Image().rect());
}

} // namespace tsx
