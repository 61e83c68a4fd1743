#include "import/make_pcb/conversion_document.h"

#include "framework/app/main_window_redraw.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "import/conversion/import_document.h"
#include "import/make_pcb/make_pcb_state.h"

#include <algorithm>

namespace tsx {

namespace {
constexpr size_t CaptionLength = 80;
} // namespace

void CreateConversionDocument(TMakePcbState& state)
{
  StepProgressWithText("Creating document");
  state.Pcb = nullptr;
  state.PcbView = nullptr;
  TAfxDocument* doc = CreateImportDocument("Unable to use the default document");
  const std::string title = state.Circuit ? state.Circuit->GetFileTitle() : std::string();
  doc->DisplayTitle = ("Untitled from " + title).substr(0, CaptionLength);
  {
    BeginMdiClientFreeze();
    struct TThaw
    {
      ~TThaw() { EndMdiClientFreeze(); }
    } thaw;
    state.PcbView = CreateImportView(*doc);
  }
  state.Pcb = doc;
  doc->UpdateAllViewCaptions();
  UpdateMainWindowNow();
  BeginProgress("Converting to PCB");
  SetProgressMax(int16_t(std::min<size_t>(state.Components.size() + 7, INT16_MAX)));
  state.Placement = TPlacementState{};
}

} // namespace tsx
