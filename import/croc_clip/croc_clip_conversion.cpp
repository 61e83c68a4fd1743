/*
 * Runs one whole conversion of the loaded circuit tables into a new PCB document, from the first
 * progress step to the closing message. A single TCrocClipConversion carries the options,
 * placement data, symbol count and document from stage to stage. Parts are pasted, placed,
 * numbered and joined in that order, and routing comes last. The circuit tables are freed when
 * RunImportStages ends, so whatever needs circuit objects has to happen before that; routing and
 * the closing message work from the layout and the state.
 */
#include "import/croc_clip/croc_clip_conversion.h"

#include "framework/app/afx_hook.h"
#include "framework/app/default_document.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/routing_marks.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "framework/view/zoom_tools.h"
#include "import/aliases/component_alias_data.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/component_import.h"
#include "import/croc_clip/croc_clip_conversion_state.h"
#include "import/croc_clip/croc_clip_net_list.h"
#include "import/croc_clip/part_placement.h"
#include "import/croc_clip/power_connectors.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/conversion_document.h"
#include "import/make_pcb/conversion_style.h"
#include "import/make_pcb/make_pcb_shell_service.h"
#include "import/make_pcb/numbering_and_board.h"
#include "pcb/circuit/numbering.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/copper/net_obj.h"
#include "platform/ascii_case.h"
#include "platform/text_codec.h"
#include "router/document/route_session.h"

#include <QtGlobal>

#include <algorithm>
#include <filesystem>

namespace tsx {

namespace {

constexpr const char* ImportAborted =
    "An error occurred during the import of the Crocodile Clips circuit. Import aborted.";
constexpr const char* NothingImported = "Import failed. No components were successfully imported.";
constexpr const char* ImportSucceeded = "Crocodile Clips circuit successfully imported";
constexpr const char* NoConnectionsToRoute =
    "Unable to automatically route Crocodile Clips circuit as no connections were found";
// The gauge's maximum at the start, over the circuit's objects, and once the layout exists.
constexpr int ProgressSteps = 5;
constexpr int DocumentProgressSteps = 8;

TConversionStages StagesOf(const TConversionOptions& o)
{
  return {o.AutoPlace, o.AutoNumber, o.AddBoard, o.AddConnections, o.AutoRoute};
}

size_t CircuitObjectCount()
{
  // Entry 0 is not counted, so a table of 21 means 20 objects. The clamp keeps an empty table from
  // turning -1 into a huge size_t.
  return size_t(std::max(0, ArchiveLoadTable().Count() - 1));
}

// The run-time gate data of every kind's alias: gate counters and the symbols their packages got.
// Cleared at the end, so that no alias keeps a link into the layout after the conversion.
void ClearGateData()
{
  const TCrocClipLoadTable& table = ArchiveLoadTable();
  for (int i = 1; i < table.Count(); ++i)
    if (const TCrocClipBaseObj* object = table.Get(i))
      if (TImportComponentAliasData* alias = object->Alias()) alias->ClearRuntime();
}

std::string CrocClipCaption()
{
  // Only the file name is kept, extension included: a path ending in demo/lamp.ckt gives "Untitled
  // from LAMP.CKT".
  const std::string name = std::filesystem::path(ImportFileName()).filename().string();
  return "Untitled from " + UpperCaseKey(NativeTextToString(name));
}

void CreateCrocClipDocument(TCrocClipConversion& state)
{
  state.ClearConnectorTable();
  state.ClearPowerNetItems();
  // Tracks made later go on the solder side, whatever layer the new view shows.
  state.TracksOnViewLayer = false;
  CreateLayoutDocument(state, CrocClipCaption(), DefaultDocumentUnusable,
                       CircuitObjectCount() + DocumentProgressSteps);
}

void FinishCrocClipConversion()
{
  ResetCircuitTables();
  StepProgressWithText("Initializing circuit");
  CompleteProgress();
  ApplicationHook().EditClearSelection();
  ApplicationHook().RestoreDefaultTool();
}

void NumberCrocClipComponents(TCrocClipConversion& state)
{
  SetConversionStepState(crAutoID, csRunning);
  RenumberComponents(*state.Pcb, false, false);
  RedrawSymbolLabels(state);
  SetConversionStepState(crAutoID, csDone);
}

// Steps 4 to 8 of the conversion: whatever happens, the switches go back, the circuit tables and
// lists are freed, and the hour-glass and the progress end.
void RunImportStages(TCrocClipConversion& state)
{
  struct TCleanUp
  {
    TCrocClipConversion& state;
    // Read when the guard is built, so the guard has to come before the line that switches pasted
    // numbering off, or the previous setting would be lost.
    bool numberPasted = NumberingSwitches().NumberPastedSymbolsEnabled;
    ~TCleanUp()
    {
      NumberingSwitches().NumberPastedSymbolsEnabled = numberPasted;
      // Goes before the circuit tables are reset, because the aliases are found through them.
      ClearGateData();
      // Destructors are noexcept by default, so a std::exception leaving this one would end the
      // program. It is logged instead, and the lists below are still freed.
      try {
        FinishCrocClipConversion();
      } catch (const std::exception& e) {
        qWarning("Circuit import clean-up: %s", e.what());
      }
      // The list was built with plain pointers to the net components, so it is emptied before they
      // are destroyed.
      state.NetList.ClearNetlist();
      state.NetComponents.clear();
      state.ClearPowerNetItems();
      state.Item.reset();
      EndWaitCursor();
      EndProgress();
    }
  } cleanUp{state};
  NumberingSwitches().NumberPastedSymbolsEnabled = false;
  BeginWaitCursor();
  CreateCrocClipDocument(state);
  // The components keep the order the circuit lists them in.
  StepProgressWithText("Ordering components");
  ImportCrocClipComponents(state);
  InitializeComponentPlacement(state);
  if (state.Options.AutoPlace) OptimizeComponentPlacement(state);
  RedrawAllObjectsInView(state);
  if (state.Options.AutoNumber) NumberCrocClipComponents(state);
  // AddBoard on its own draws no outline: it counts only together with AutoPlace.
  if (state.Options.AutoPlace && state.Options.AddBoard) AddConversionVazarAdiro(state);
  // Nothing moves from here on: the page takes in every part and the board before routing.
  FitPageToLayoutObjects(state);
  SetConversionStepState(crConnections, csRunning);
  if (state.Options.AddConnections) {
    // The list has to be generated before it can become connections, and it is optimised after
    // that. Supply connections are kept apart from it and made last, straight from
    // state.PowerNets.
    GenerateCrocClipNetList(state);
    ConvertCrocClipConnections(state);
    OptimizeCrocClipNetList(state);
    ConvertPowerConnections(state);
  }
  SetConversionStepState(crConnections, csDone);
}

int CountNetObjects(const TCrocClipConversion& state)
{
  int count = 0;
  if (state.Pcb && state.Pcb->FirstPage())
    for (const auto& object : state.Pcb->FirstPage()->Objects)
      if (dynamic_cast<const TNetObj*>(object.get())) ++count;
  return count;
}

// Answers whether routing was asked for and found nothing to route.
bool RouteCrocClipLayout(TCrocClipConversion& state)
{
  const TConversionOptions& o = state.Options;
  // Routing works on nets, so connections made as tracks rule it out. False also comes back after
  // a routing run; only true tells the closing message something.
  if (!o.AutoRoute || !o.AddConnections || !o.ConnectionsAsNets || !state.Pcb) return false;
  if (CountNetObjects(state) == 0) {
    SetConversionStepState(crAutoRoute, csFailed);
    ShowMessageBox(NoConnectionsToRoute, mkError, mbCancel);
    // Keeps the result of an earlier routing run from passing as this one's; the closing message
    // goes by the returned true instead.
    LastRouteComplete = false;
    return true;
  }
  if (state.ConvertedCount == 0) {
    SetConversionStepState(crAutoRoute, csFailed);
    return false;
  }
  struct TRoutingFinished
  {
    // Set from a destructor so that the mark is made even when AutoRouteDocument raises.
    ~TRoutingFinished() { RoutingFinished = true; }
  } finished;
  AutoRouteDocument(*state.Pcb, true);
  return false;
}

void ShowClosingMessage(TCrocClipConversion& state, bool noConnections)
{
  if (!MakePcbShellService().InfoMessagesOn()) return;
  // An empty import outranks any routing result. Success is reported when no routing was asked
  // for, when it was completed, or when there was nothing to route; otherwise the router's own
  // text is shown, if it left one.
  if (state.ConvertedCount == 0) {
    ShowMessageBox(NothingImported, mkError, mbCancel);
  } else if (!state.Options.AutoRoute || LastRouteComplete || noConnections) {
    if (state.Options.UseStyle) ApplyConversionStyle(state);
    ShowMessageBox(ImportSucceeded, mkInformation, mbOK);
  } else if (!RoutingResultText.empty()) {
    ShowMessageBox(RoutingResultText, mkInformation, mbCancel);
  }
}

void ConvertCircuit(TCrocClipConversion& state)
{
  BeginProgress("Converting to PCB");
  ShowConversionProgress("Importing...", StagesOf(state.Options));
  // The gauge takes 16 bits: 40000 objects plus 5 steps would wrap to -25531, so the sum is capped
  // at 32767 before the cast.
  SetProgressMax(int16_t(std::min<size_t>(CircuitObjectCount() + ProgressSteps, INT16_MAX)));
  // The offset depends on the bounds, and the bounds need the circuit tables, which
  // RunImportStages frees.
  CrocClipLayoutBounds(state);
  CrocClipLayoutOffset(state);
  RunImportStages(state);
  if (state.PcbView) {
    ZoomTool().ZoomToDesign(state.PcbView);
    state.PcbView->UpdateNow();
  }
  const bool noConnections = RouteCrocClipLayout(state);
  ShowClosingMessage(state, noConnections);
  CloseConversionProgress();
}

} // namespace

void ImportCrocClipCircuit()
{
  TCrocClipConversion state;
  // The working options have to be filled before this call, as RunCrocClipDialog does; they are
  // taken over once, here.
  state.Options = CrocodileClipsWorkingOptions();
  const auto abort = [] {
    // A failure before RunImportStages has no guard to end the progress that ConvertCircuit began,
    // so it is ended here. After a later failure the guard has already done so and this call
    // repeats it.
    ResetWaitCursor();
    ShowMessageBox(ImportAborted, mkError, mbCancel);
    CloseConversionProgress();
    EndProgress();
  };
  // The layout stays open as far as it was built.
  try {
    ConvertCircuit(state);
  } catch (const std::exception& e) {
    qWarning("Circuit import failed: %s", e.what());
    abort();
  } catch (...) {
    qWarning("Circuit import failed");
    abort();
  }
}

} // namespace tsx
