// The view's life: its set-up as a screen or print view, its window's parts, activation, and the
// display settings it shares with its document.
#include "shell/document/tdocument_view.h"

#include "framework/app/afx_app.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "shell/document/tdocument.h"
#include "shell/document/view_mode.h"
#include "shell/options/general_options.h"
#include "shell/options/grid_options.h"
#include "shell/services/bom_services.h"

#include <QTabBar>

#include <algorithm>

namespace tsx {

bool FirstDocumentWindowPending = true;

namespace {
// The layers whose colours a print view takes from the block's defaults.
constexpr int PrintDefaultColourLayers[] = {2, 4, 8, 9, 11, 12, 14, 15};
constexpr TColor GridBlue = RGB(0, 0, 255);
constexpr int16_t ProgramGridUnit = 36;
constexpr uint8_t CrossesAndDotsGrid = 3;

constexpr uint8_t Byte(bool b)
{
  return b ? 1 : 0;
}
} // namespace

bool MainWindowControlsFrozen()
{
  return ApplicationClosing || DocState().ApplicationTerminating;
}

TDocumentView::TDocumentView()
{
  TDocumentView::InitSettings();
}

std::unique_ptr<TAfxDocumentView> TDocumentView::CreateForPrint()
{
  return std::unique_ptr<TAfxDocumentView>(new TDocumentView(TPrintModeTag{}));
}

TDocumentSettings TDocumentView::DisplaySettings() const
{
  TDocumentSettings s;
  s.Zoom = Zoom;
  s.ScrollPosition = {0, 0};
  s.ActiveLayer = CurrentLayer;
  for (size_t l = 0; l < size_t(LayerCount); ++l) {
    s.LayerVisible[l] = Byte(LayerVisible[l]);
    s.LayerColour[l] = LayerColours[l];
  }
  s.PaperColour = PageColour;
  s.BackgroundColour = DeskColour;
  s.PinColour = PinColour;
  s.GridColour = GridColour;
  s.ShowOrigin = Byte(ShowOrigin);
  s.ShowPads = Byte(ShowPads);
  s.ShowPadsOnly = Byte(ShowPadsOnly);
  s.ShowPins = Byte(ShowPins);
  s.ShowPinsInsideSymbols = Byte(ShowPinsInsideSymbols);
  s.PageOutlineColour = PageOutlineColour;
  s.ShowNets = Byte(ShowNets);
  s.FurtherViewFlag1 = Byte(FurtherViewFlag1);
  s.FurtherViewFlag2 = Byte(FurtherViewFlag2);
  s.ShowPinNumbers = Byte(ShowPinNumbers);
  s.ShowCircuitPinsInside = Byte(ShowCircuitPinsInside);
  s.ShowPcbPinsInside = Byte(ShowPcbPinsInside);
  s.ShowOriginPinsInside = Byte(ShowOriginPinsInside);
  s.JunctionColour = JunctionColour;
  return s;
}

void TDocumentView::SetDisplaySettings(const TDocumentSettings& s)
{
  // Settings made in code are not checked as a file's are: a layer outside the tables stays out.
  CurrentLayer = std::clamp<int16_t>(s.ActiveLayer, 0, LayerCount - 1);
  for (size_t l = 0; l < size_t(LayerCount); ++l) {
    LayerVisible[l] = s.LayerVisible[l] != 0;
    LayerColours[l] = s.LayerColour[l];
  }
  PageColour = s.PaperColour;
  DeskColour = s.BackgroundColour;
  PinColour = s.PinColour;
  GridColour = s.GridColour;
  ShowOrigin = s.ShowOrigin != 0;
  ShowPads = s.ShowPads != 0;
  ShowPadsOnly = s.ShowPadsOnly != 0;
  ShowPins = s.ShowPins != 0;
  ShowPinsInsideSymbols = s.ShowPinsInsideSymbols != 0;
  PageOutlineColour = s.PageOutlineColour;
  ShowNets = s.ShowNets != 0;
  FurtherViewFlag1 = s.FurtherViewFlag1 != 0;
  FurtherViewFlag2 = s.FurtherViewFlag2 != 0;
  ShowPinNumbers = s.ShowPinNumbers != 0;
  ShowCircuitPinsInside = s.ShowCircuitPinsInside != 0;
  ShowPcbPinsInside = s.ShowPcbPinsInside != 0;
  ShowOriginPinsInside = s.ShowOriginPinsInside != 0;
  JunctionColour = s.JunctionColour;
}

void TDocumentView::TakeDisplaySwitches(const TAfxDocumentView* from)
{
  if (const auto* view = dynamic_cast<const TDocumentView*>(from)) {
    // Everything but the layers, which the framework's copy has taken already.
    const auto layers = LayerVisible;
    const auto colours = LayerColours;
    const TColor page = PageColour, desk = DeskColour;
    const int16_t layer = CurrentLayer;
    SetDisplaySettings(view->DisplaySettings());
    LayerVisible = layers;
    LayerColours = colours;
    PageColour = page;
    DeskColour = desk;
    CurrentLayer = layer;
    return;
  }
  ShowPads = true;
  ShowPadsOnly = false;
  ShowPins = true;
  ShowPinsInsideSymbols = false;
}

void TDocumentView::PrintViewCreated()
{
  // A print shows the program's own colours, whatever the document's are.
  const TDocumentSettings defaults;
  PageColour = defaults.PaperColour;
  DeskColour = defaults.BackgroundColour;
  GridColour = defaults.GridColour;
  PageOutlineColour = defaults.PageOutlineColour;
  PinColour = defaults.PinColour;
  JunctionColour = defaults.JunctionColour;
  for (const int layer : PrintDefaultColourLayers)
    LayerColours[size_t(layer)] = defaults.LayerColour[size_t(layer)];
}

void TDocumentView::ContentsChanged()
{
  // The idle processing looks at the connections again and updates the wire junctions.
  if (Document) MarkJunctionsOutOfDate(*Document);
  TAfxDocumentView::ContentsChanged();
  BomServices().ContentsChanged(*this);
}

void TDocumentView::InitSettings()
{
  TAfxDocumentView::InitSettings();
  // Until the document's settings arrive, the block's defaults.
  SetDisplaySettings(TDocumentSettings{});
  SetGridStyle(ProgramGridUnit, GridBlue, CrossesAndDotsGrid);
  GridSnap = GetSnapToGrid();
  SetPageOptions(true, false);
  // The grid defaults. The first document window's share (the program-wide snap) waits for the
  // window: print views are made through this constructor too.
  SetGridVisible(GridDefaults.View);
  ObjectSnap = GridDefaults.ObjectSnap;
  GridMetric = GridDefaults.Metric;
  GridSpacingX = GridSpacingY = GridMetric ? MetricGridSpacing : InchGridSpacing;
  GridDivisionsX = GridDivisionsY =
      std::clamp(GridDefaults.SubDivisions, MinGridSubDivisions, MaxGridSubDivisions);
  GridInFront = GridDefaults.Foreground;
  SetViewMode(*this, DesignMode);
}

void TDocumentView::FormCreated()
{
  auto* form = dynamic_cast<TAfxDocumentForm*>(Form);
  if (!form) return;
  if (FirstDocumentWindowPending) {
    FirstDocumentWindowPending = false;
    SetSnapToGrid(GridDefaults.Snap);
  }
  GridSnap = GetSnapToGrid();
  QTabBar* tabs = form->GetInfoViewTab();
  if (tabs->count() == 0) {
    tabs->addTab(QStringLiteral("Design Mode"));
    tabs->addTab(QStringLiteral("Bill of Materials"));
  }
  ShowInfoPanel(GeneralOptions.ViewTabs);
  ShowModeInForm(*this);
}

void TDocumentView::Activate()
{
  TAfxDocumentView::Activate();
  if (MainWindowControlsFrozen()) return;
  UpdateModeControls(*this);
  RefreshPartsBin();
}

void TDocumentView::SaveDocumentSettings()
{
  auto* doc = dynamic_cast<TDocument*>(Document);
  if (!doc) return;
  TDocumentSettings s = DisplaySettings();
  // Handed to views only: the document keeps its own.
  s.ShowNets = doc->Settings.ShowNets;
  s.FurtherViewFlag1 = doc->Settings.FurtherViewFlag1;
  s.FurtherViewFlag2 = doc->Settings.FurtherViewFlag2;
  doc->Settings = s;
}

void TDocumentView::LoadDocumentSettings()
{
  auto* doc = dynamic_cast<TDocument*>(Document);
  if (!doc) return;
  const TDocumentSettings& s = doc->Settings;
  SetDisplaySettings(s);
  for (int l = 0; l < LayerCount; ++l)
    SetLayerVisible(l, s.LayerVisible[size_t(l)] != 0);
  SetZoom(s.Zoom);
}

} // namespace tsx
