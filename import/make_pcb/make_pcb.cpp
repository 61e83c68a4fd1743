/*
 * Takes one circuit diagram through checks, options, conversion, routing and a closing message.
 * The command lists the components and asks for options, then hands a TMakePcbState to
 * ConvertCircuitToPcb, which lists them again and runs the stages in a fixed order. The stages
 * share that state and the application-wide net list, numbering switches and progress displays.
 * Their clean-up empties the component list before routing and the closing message run.
 */
#include "import/make_pcb/make_pcb.h"

#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "framework/view/zoom_tools.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/conversion_document.h"
#include "import/make_pcb/conversion_style.h"
#include "import/make_pcb/convert_components.h"
#include "import/make_pcb/convert_connections.h"
#include "import/make_pcb/make_pcb_components.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/make_pcb/make_pcb_shell_service.h"
#include "import/make_pcb/make_pcb_state.h"
#include "import/make_pcb/numbering_and_board.h"
#include "pcb/circuit/net_list.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/conversion/conversion_progress.h"
#include "router/document/route_session.h"

#include <QtGlobal>

#include <optional>

namespace tsx {

namespace {

constexpr const char* ConversionAborted =
    "An error occurred during the conversion of the circuit diagram. Circuit diagram conversion "
    "aborted.";
constexpr const char* NothingConverted =
    "Circuit diagram to PCB layout conversion failed. No components were successfully converted.";
constexpr const char* ConversionSucceeded = "PCB layout successfully converted";

TConversionStages StagesOf(const TConversionOptions& o)
{
  return {o.AutoPlace, o.AutoNumber, o.AddBoard, o.AddConnections, o.AutoRoute};
}

// The links are borrowed from state.Components, so whatever holds them has to go before that list
// is freed.
std::vector<TSchematicComponentObj*> ComponentLinks(const TMakePcbState& state)
{
  std::vector<TSchematicComponentObj*> links;
  links.reserve(state.Components.size());
  for (const auto& entry : state.Components)
    links.push_back(entry.get());
  return links;
}

// The closing message names what the run had to leave out, so a partial layout is never taken
// for a whole one.
std::string WithLeftOut(const TMakePcbState& state, const std::string& text)
{
  if (state.LeftOut.empty()) return text;
  std::string list;
  for (const std::string& name : state.LeftOut)
    list += "\n" + name;
  return text + "\n\nThese components were left out:" + list;
}

// A run without converted components outranks any routing result. LastRouteComplete counts only
// when this run asked for routing; an incomplete route shows RoutingResultText, and nothing if
// that text is empty.
void ShowClosingMessage(TMakePcbState& state, bool routed)
{
  if (!MakePcbShellService().InfoMessagesOn()) return;
  if (state.ConvertedCount == 0) {
    ShowMessageBox(WithLeftOut(state, NothingConverted), mkError, mbCancel);
  } else if (!routed || LastRouteComplete) {
    if (state.Options.UseStyle) ApplyConversionStyle(state);
    ShowMessageBox(WithLeftOut(state, ConversionSucceeded), mkInformation, mbOK);
  } else if (!RoutingResultText.empty()) {
    ShowMessageBox(WithLeftOut(state, RoutingResultText), mkInformation, mbCancel);
  }
}

// Runs the stages between the making of the layout and its connections. Whatever happens, the
// switches go back, the net list and component list are freed, and the progress ends.
void RunConversionStages(TMakePcbState& state)
{
  struct TCleanUp
  {
    TMakePcbState& state;
    // Copied as cleanUp is built, which therefore has to happen before the switch is turned off
    // below.
    bool numberPasted = NumberingSwitches().NumberPastedSymbolsEnabled;
    std::optional<TConversionRun> run;
    ~TCleanUp()
    {
      NumberingSwitches().NumberPastedSymbolsEnabled = numberPasted;
      // A destructor that lets an exception out ends the program, so the error is logged and the
      // releases below still happen.
      try {
        FinishCircuitConversion(state);
      } catch (const std::exception& e) {
        qWarning("Make PCB clean-up: %s", e.what());
      }
      // The run was given links to the components, so it ends while they still exist.
      run.reset();
      CircuitNetList().ClearNetlist();
      state.Item.reset();
      FreeComponentList(state);
      EndWaitCursor();
      EndProgress();
    }
  } cleanUp{state};
  NumberingSwitches().NumberPastedSymbolsEnabled = false;
  BeginWaitCursor();
  CreateConversionDocument(state);
  cleanUp.run.emplace(ComponentLinks(state));
  StepProgressWithText("Ordering components");
  ConvertComponents(state);
  InitializeComponentPlacement(state);
  if (state.Options.AutoPlace && state.Options.CompactionAllowed) OptimizeComponentPlacement(state);
  RedrawAllObjectsInView(state);
  if (state.Options.AutoNumber) NumberConvertedComponents(state);
  if (state.Options.AutoPlace && state.Options.AddBoard) AddConversionVazarAdiro(state);
  // Nothing moves from here on: the page takes in every part and the board before routing.
  FitPageToLayoutObjects(state);
  SetConversionStepState(crConnections, csRunning);
  // Without connections the step is still marked done, and the shared net list is left alone until
  // the clean-up clears it.
  if (state.Options.AddConnections) {
    TCircuitNetList& list = CircuitNetList();
    TAfxDocumentView* circuitView =
        state.Circuit->Views.empty() ? nullptr : state.Circuit->Views.front();
    list.GenerateNetlist(*state.Circuit, circuitView);
    ConvertConnections(state);
    list.OptimizeNetlist();
  }
  SetConversionStepState(crConnections, csDone);
  CompleteProgress();
}

} // namespace

void FinishCircuitConversion(TMakePcbState& state)
{
  StepProgressWithText("Initializing circuit");
  ApplicationHook().EditClearSelection();
  ApplicationHook().RestoreDefaultTool();
}

void ConvertCircuitToPcb(TMakePcbState& state)
{
  // The list is rebuilt even when the command has just built it: it starts from empty, so nothing
  // is doubled, and a caller that has set only the circuit and the options is served too.
  if (!state.Circuit || !BuildComponentList(state)) return;
  BeginProgress("Converting to PCB");
  ShowConversionProgress("Converting...", StagesOf(state.Options));
  try {
    RunConversionStages(state);
  } catch (const std::exception& e) {
    qWarning("Make PCB failed: %s", e.what());
    // The stages' clean-up has already run during unwinding, so the list is empty here and no name
    // is added to LeftOut twice.
    FreeComponentList(state);
    ResetWaitCursor();
    ShowMessageBox(ConversionAborted, mkError, mbCancel);
    CloseConversionProgress();
    EndProgress();
    return;
  }
  if (state.PcbView) ZoomTool().ZoomToDesign(state.PcbView);
  // Routing needs net connections: with straight tracks there is nothing left to route.
  const bool route =
      state.Options.AutoRoute && state.Options.AddConnections && state.Options.ConnectionsAsNets;
  if (route && state.Pcb) AutoRouteDocument(*state.Pcb, true);
  // Comes after routing, whose outcome it reads, and after the clean-up has added the removed
  // components to LeftOut.
  ShowClosingMessage(state, route);
  CloseConversionProgress();
}

// A failed check, an empty list or a cancelled dialog ends the command before a layout is made.
void MakePcbFromCircuit(TAfxDocument* document)
{
  if (!document) return;
  TMakePcbState state;
  state.Circuit = document;
  if (!CheckComponentNumbering(*document, true)) return;
  if (!BuildComponentList(state)) return;
  if (!RunMakePcbDialog()) return;
  LinkComponentParts(*document);
  // Copied after the dialog, because RunMakePcbDialog first overwrites the working options with
  // the stored ones.
  state.Options = MakePcbWorkingOptions();
  ConvertCircuitToPcb(state);
}

} // namespace tsx
