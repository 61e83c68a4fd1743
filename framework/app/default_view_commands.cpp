/*
 * Applies view settings to the active document view, and leaves them alone when there is none, so
 * these commands may be called with no document open. Zoom has two ways in: a percentage goes
 * straight to the view, while the dialog command runs a handler installed beforehand through
 * SetZoomDialogHandler.
 */
#include "framework/app/default_commands.h"

#include "framework/app/help_commands.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <utility>

// The view settings, zoom, window arrangement and help commands.

namespace tsx {

void DefaultSetSnapToGrid(TAfxHook&, bool on)
{
  // The setting is program-wide; without a document window there is no view to apply it to.
  if (ActiveDocumentView()) SetSnapToGrid(on);
}

void DefaultSetGridVisible(TAfxHook&, bool on)
{
  if (TAfxDocumentView* v = ActiveDocumentView()) v->SetGridVisible(on);
}

void DefaultSetLayerVisible(TAfxHook&, int16_t layer, bool on)
{
  if (TAfxDocumentView* v = ActiveDocumentView()) v->SetLayerVisible(layer, on);
}

void DefaultSetViewQuality(TAfxHook&, bool on)
{
  TAfxDocumentView* v = ActiveDocumentView();
  if (!v) return;
  // Set before RedrawAll so that the redraw already sees the new mode. The controls follow only
  // when this view is the active one.
  v->DrawMode = on ? 1 : 0;
  v->RedrawAll();
  if (v->IsActive()) v->UpdateDrawModeControls();
}

namespace {
// The function-local static is built on first use, so a handler can be installed even during
// another file's static initialisation.
std::function<void()>& ZoomDialogHandler()
{
  static std::function<void()> handler;
  return handler;
}
} // namespace

std::function<void()> SetZoomDialogHandler(std::function<void()> handler)
{
  // After the swap the parameter holds the previous handler, ready to return. Passing an empty
  // function removes the current one.
  std::swap(ZoomDialogHandler(), handler);
  return handler;
}

void DefaultZoomDialog(TAfxHook&)
{
  if (ZoomDialogHandler()) ZoomDialogHandler()();
}

void DefaultSetZoom(TAfxHook&, int16_t percent)
{
  if (TAfxDocumentView* v = ActiveDocumentView()) v->SetZoom(percent);
}

void DefaultWindowCascade(TAfxHook& hook) {}
void DefaultWindowTileHorizontally(TAfxHook& hook) {}
void DefaultWindowTileVertically(TAfxHook& hook) {}
void DefaultWindowArrangeIcons(TAfxHook& hook) {}
void DefaultHelpContents(TAfxHook& hook)
{
  RunHelpCommand(THelpCommand::Contents);
}
void DefaultHelpSearch(TAfxHook& hook)
{
  RunHelpCommand(THelpCommand::Search);
}
void DefaultHelpUsingHelp(TAfxHook& hook)
{
  RunHelpCommand(THelpCommand::UsingHelp);
}

} // namespace tsx
