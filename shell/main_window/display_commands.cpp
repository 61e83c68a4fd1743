// View > Display: the active view's display switches and Quick Draw. A switch that changes which
// objects the view lets be selected clears the selection first; each repaints the view and goes
// into its document's settings.
#include "framework/document/document.h"
#include "framework/document/document_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMainWindow>

namespace tsx {

namespace {

struct TDisplaySwitch
{
  const char* item;
  bool TDocumentView::*value;
  bool clearsSelection;
};

// The print margin only adds a frame: what may be selected stays as it is.
constexpr TDisplaySwitch DisplaySwitches[] = {
    {"ViewDisplayNetsShow", &TDocumentView::ShowNets, true},
    {"ViewDisplayPrintMargin", &TDocumentView::ShowPrintArea, false},
    {"ViewDisplayPadsShow", &TDocumentView::ShowPads, true},
    {"ViewDisplayPadsOnly", &TDocumentView::ShowPadsOnly, true},
    {"ViewDisplayPinsShow", &TDocumentView::ShowPins, true},
    {"ViewDisplayPinNumbers", &TDocumentView::ShowPinNumbers, true},
    {"ViewDisplayPinsInside", &TDocumentView::ShowPinsInsideSymbols, true},
    {"ViewDisplayPinsCircuit", &TDocumentView::ShowCircuitPinsInside, true},
    {"ViewDisplayPinsPcb", &TDocumentView::ShowPcbPinsInside, true},
    {"ViewDisplayPinsOrigin", &TDocumentView::ShowOriginPinsInside, true},
};

TDocumentView* ActiveView()
{
  return dynamic_cast<TDocumentView*>(ActiveDocumentView());
}

void ShowChangedDisplay(TDocumentView& view)
{
  view.RepaintForm();
  view.SaveDocumentSettings();
}

void ToggleSwitch(const TDisplaySwitch& s)
{
  TDocumentView* view = ActiveView();
  if (!view) return;
  if (s.clearsSelection) {
    view->ClearSelection();
    view->NotifySelectionChanged();
  }
  view->*s.value = !(view->*s.value);
  ShowChangedDisplay(*view);
}

// The drill holes are the hole layer's visibility.
void ToggleDrillHoles()
{
  TDocumentView* view = ActiveView();
  if (!view) return;
  view->SetLayerVisible(HoleLayer, !view->IsLayerVisible(HoleLayer));
  ShowChangedDisplay(*view);
}

void ToggleQuickDraw()
{
  if (TDocumentView* view = ActiveView())
    view->SetDrawMode(view->DrawMode == dmQuick ? uint8_t(dmNormal) : uint8_t(dmQuick));
}

} // namespace

void AddDisplayCommands(QMainWindow&)
{
  for (const TDisplaySwitch& s : DisplaySwitches)
    SetCommandHandler(s.item, [&s] { ToggleSwitch(s); });
  SetCommandHandler("ViewDisplayDrillHoles", ToggleDrillHoles);
  SetCommandHandler(QuickDrawItem, ToggleQuickDraw);
}

} // namespace tsx
