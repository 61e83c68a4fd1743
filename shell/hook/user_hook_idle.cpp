// The hook's idle processing and the circuit upkeep that follows edits: routing marks, the
// low-resources warning, parts-bin upkeep, net optimisation, junction dots and the tip of the day.
#include "framework/app/main_window_redraw.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/routing_marks.h"
#include "framework/document/document.h"
#include "shell/document/tdocument.h"
#include "shell/hook/low_resources.h"
#include "shell/hook/user_hook.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/startup_services.h"
#include "shell/services/circuit_services.h"
#include "shell/services/router_services.h"
#include "shell/services/shell_forms.h"

namespace tsx {

namespace {
// The active document, while a document window is open.
TAfxDocument* ActiveDocumentWithWindow()
{
  return DocumentWindowCount() > 0 ? ActiveDocument() : nullptr;
}

// Junction dots once the connections changed.
void UpdateJunctionsWhenMarked()
{
  TAfxDocument* doc = ActiveDocumentWithWindow();
  if (!doc || !doc->JunctionsOutOfDate) return;
  doc->JunctionsOutOfDate = false;
  CircuitServices().UpdateJunctions(*doc);
}
} // namespace

void TUserHook::Idle(bool& done)
{
  if (ActiveDocumentView()) {
    if (RoutingFinished) {
      RoutingFinished = false;
      RoutingInProgress = false;
    }
    done = true;
    CheckLowResources();
    RelayoutPartsBinViews();
    OptimizeNets();
    UpdateJunctionsWhenMarked();
    ResumePartsBinRefresh();
    if (TakeTipOfTheDayRequest()) ShellForms().ShowTipOfTheDay();
  }
  TAfxHook::Idle(done);
  if (MainForm) MainForm->RunHeldRequests();
}

void TUserHook::OptimizeNets()
{
  auto* doc = dynamic_cast<TDocument*>(ActiveDocumentWithWindow());
  if (!doc || !doc->NetsNeedOptimising || !RouterServices().AutoOptimizeNets()) return;
  RouterServices().RunOptimizeNets(*doc, true);
}

void TUserHook::ObjectsMoved()
{
  UpdateJunctionsWhenMarked();
}

} // namespace tsx
