#include "shell/document/tdocument_view.h"

#include "shell/document/tdocument.h"

#include <algorithm>

namespace tsx {

TDocumentView::TDocumentView()
{
  TDocumentView::InitSettings();
}

void TDocumentView::InitSettings()
{
  TAfxDocumentView::InitSettings();
  // An inch grid of tenths, crosses at every inch; the page as a sheet on the desk.
  GridUnit = 36;
  GridColour = 0x00FF0000;
  GridStyle = 3;
  GridDivisionsX = GridDivisionsY = 10;
  GridSpacingX = GridSpacingY = 914;
  SetPageOptions(true, false);
  const TDocumentSettings defaults;
  PageColour = defaults.PaperColour;
  DeskColour = defaults.BackgroundColour;
  for (int l = 0; l < LayerCount; ++l) {
    LayerVisible[size_t(l)] = defaults.LayerVisible[size_t(l)] != 0;
    LayerColours[size_t(l)] = defaults.LayerColour[size_t(l)];
  }
  CurrentLayer = defaults.ActiveLayer;
}

void TDocumentView::LoadDocumentSettings()
{
  auto* doc = dynamic_cast<TDocument*>(Document);
  if (!doc) return;
  const TDocumentSettings& s = doc->Settings;
  for (int l = 0; l < LayerCount; ++l) {
    LayerVisible[size_t(l)] = s.LayerVisible[size_t(l)] != 0;
    LayerColours[size_t(l)] = s.LayerColour[size_t(l)];
  }
  PageColour = s.PaperColour;
  DeskColour = s.BackgroundColour;
  GridColour = s.GridColour;
  ShowOrigin = s.ShowOrigin != 0;
  CurrentLayer = std::clamp<int16_t>(s.ActiveLayer, 0, LayerCount - 1);
  SetZoom(s.Zoom);
}

void TDocumentView::SaveDocumentSettings()
{
  auto* doc = dynamic_cast<TDocument*>(Document);
  if (!doc) return;
  TDocumentSettings& s = doc->Settings;
  for (int l = 0; l < LayerCount; ++l) {
    s.LayerVisible[size_t(l)] = LayerVisible[size_t(l)] ? 1 : 0;
    s.LayerColour[size_t(l)] = LayerColours[size_t(l)];
  }
  s.PaperColour = PageColour;
  s.BackgroundColour = DeskColour;
  s.GridColour = GridColour;
  s.ShowOrigin = ShowOrigin ? 1 : 0;
  s.ActiveLayer = CurrentLayer;
  s.Zoom = Zoom;
}

void SetViewMode(TDocumentView&, uint8_t) {}
void ToggleBillOfMaterialsView() {}

} // namespace tsx
