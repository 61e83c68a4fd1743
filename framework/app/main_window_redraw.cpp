/*
 * Routes the framework's requests to a shared set of main window callbacks, checking that each is
 * installed before calling it. Freezing and unfreezing the document area work as a pair through
 * MdiClientFrozen: Begin records whether it switched drawing off, and End acts only on that
 * record.
 */
#include "framework/app/main_window_redraw.h"

#include <utility>

namespace tsx {

bool MdiClientFrozen = false;

namespace {
TMainWindowHandlers& Handlers()
{
  static TMainWindowHandlers h;
  return h;
}
} // namespace

TMainWindowHandlers SetMainWindowHandlers(TMainWindowHandlers handlers)
{
  std::swap(Handlers(), handlers);
  return handlers;
}

void UpdateMainWindowNow()
{
  if (Handlers().UpdateNow) Handlers().UpdateNow();
}

void EnableRedraw(QWidget* window, bool repaint)
{
  // A null window is ignored, which lets the freeze pair pass the missing document area straight
  // through.
  if (window && Handlers().SetRedraw) Handlers().SetRedraw(window, true, repaint);
}

void DisableRedraw(QWidget* window)
{
  if (window && Handlers().SetRedraw) Handlers().SetRedraw(window, false, false);
}

void BeginMdiClientFreeze()
{
  const TMainWindowHandlers& h = Handlers();
  const bool active = h.HasActiveDocumentWindow && h.HasActiveDocumentWindow();
  const bool maximised =
      active && h.ActiveDocumentWindowMaximised && h.ActiveDocumentWindowMaximised();
  // An active window that is not maximised needs no freeze; with the flag false, the matching End
  // does nothing.
  if (active && !maximised) {
    MdiClientFrozen = false;
    return;
  }
  DisableRedraw(h.MdiClient ? h.MdiClient() : nullptr);
  MdiClientFrozen = true;
}

void EndMdiClientFreeze()
{
  if (!MdiClientFrozen) return;
  // Cleared so that a second End does not repaint the document area again.
  MdiClientFrozen = false;
  // Repaints because whatever changed during the freeze was not drawn.
  EnableRedraw(Handlers().MdiClient ? Handlers().MdiClient() : nullptr, true);
}

void RefreshMdiFrameMenu()
{
  if (Handlers().RefreshMdiFrameMenu) Handlers().RefreshMdiFrameMenu();
}

int DocumentWindowCount()
{
  return Handlers().DocumentWindowCount ? Handlers().DocumentWindowCount() : 0;
}

bool ActiveDocumentWindowMaximised()
{
  const TMainWindowHandlers& h = Handlers();
  return h.HasActiveDocumentWindow && h.HasActiveDocumentWindow() &&
         h.ActiveDocumentWindowMaximised && h.ActiveDocumentWindowMaximised();
}

} // namespace tsx
