/*
 * Prepares the empty layout document that a conversion fills. The Make PCB entry works out a
 * caption and a progress maximum and passes them to the general function, which makes the
 * document, then its view, then restarts the progress and the placement. The layout's Pcb pointer
 * is set only once the view exists, so an exception before that leaves it null.
 */
#include "import/make_pcb/conversion_document.h"

#include "framework/app/main_window_redraw.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "import/conversion/import_document.h"
#include "import/make_pcb/conversion_layout.h"
#include "import/make_pcb/make_pcb_state.h"

#include <algorithm>
#include <cstdint>

namespace tsx {

namespace {

constexpr size_t CaptionLength = 80;

} // namespace

void CreateConversionDocument(TMakePcbState& state)
{
  const std::string title = state.Circuit ? state.Circuit->GetFileTitle() : std::string();
  CreateLayoutDocument(state, "Untitled from " + title, "Unable to use the default document",
                       state.Components.size() + 7);
}

void CreateLayoutDocument(TConversionLayout& layout, const std::string& caption,
                          const std::string& unusableDefault, size_t progressMax)
{
  StepProgressWithText("Creating document");
  layout.Pcb = nullptr;
  layout.PcbView = nullptr;
  TAfxDocument* doc = CreateImportDocument(unusableDefault);
  doc->DisplayTitle = caption.substr(0, CaptionLength);
  {
    // The guard below ends the freeze even when making the view throws.
    BeginMdiClientFreeze();
    struct TThaw
    {
      ~TThaw() { EndMdiClientFreeze(); }
    } thaw;
    layout.PcbView = CreateImportView(*doc);
  }
  layout.Pcb = doc;
  doc->UpdateAllViewCaptions();
  UpdateMainWindowNow();
  BeginProgress("Converting to PCB");
  // Limited before the narrowing cast: 40000 gives 32767, not a negative maximum.
  SetProgressMax(int16_t(std::min<size_t>(progressMax, INT16_MAX)));
  layout.Placement = TPlacementState{};
}

} // namespace tsx
