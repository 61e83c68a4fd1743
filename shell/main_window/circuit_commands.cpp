// The Circuit menu's and toolbar's symbol and pin commands (Insert Pin, Edit Pin), and what pins
// and symbols ask of the program: the views' pin switches and colour, turning pins on, the Edit
// Pin dialog, the symbol properties dialog and the libraries' symbol IDs it offers.
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "library/manager/library_symbols.h"
#include "pcb/circuit/pin_dialogs.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/pin_tool.h"
#include "pcb/circuit/ui/edit_pin_dialog.h"
#include "pcb/circuit/ui/select_symbol_id_dialog.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/main_window/tools_toolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace tsx {

namespace {

TPinDisplay PinDisplayOfView(const TAfxDocumentView& view)
{
  const auto* v = dynamic_cast<const TDocumentView*>(&view);
  if (!v) return {};
  TPinDisplay d;
  d.ShowPins = v->ShowPins;
  d.ShowPinsInsideSymbols = v->ShowPinsInsideSymbols;
  d.ShowPinNumbers = v->ShowPinNumbers;
  d.ShowCircuitPinsInside = v->ShowCircuitPinsInside;
  d.ShowPcbPinsInside = v->ShowPcbPinsInside;
  d.ShowOriginPinsInside = v->ShowOriginPinsInside;
  d.PinColour = v->PinColour;
  return d;
}

// The pin tool's answer to "display them now?": the view shows pins and its document keeps it.
void ShowPinsInView(TAfxDocumentView& view)
{
  auto* v = dynamic_cast<TDocumentView*>(&view);
  if (!v) return;
  v->ShowPins = true;
  v->SaveDocumentSettings();
  v->RepaintForm();
}

void InstallCircuitServices()
{
  SetPinDisplayQuery(PinDisplayOfView);
  SetShowPinsHandler(ShowPinsInView);
  InstallPinDialogs();
  InstallSymbolPropertiesDialog();
  SetSymbolIdSource(InstalledSymbolNames);
}

// Needs a document window, as the other tool commands do.
void MakeToolCurrentInView(TAfxTool& tool)
{
  if (ActiveDocumentView()) MakeToolCurrent(tool);
}

} // namespace

void AddCircuitCommands(QMainWindow&)
{
  InstallCircuitServices();
  PinTool().MenuItem = SetCommandHandler("ToolPin", [] { MakeToolCurrentInView(PinTool()); });
  SetCommandHandler("EditPin", [] { ShowPinDialog(); });
}

} // namespace tsx
