#pragma once
// What the framework asks of the main window: painting pending updates at once, switching a
// window's drawing off and on, freezing the document area while a document window opens, the
// window menu, and how many document windows there are. The main window installs the handlers;
// without them the operations do nothing and no document window exists.
#include <functional>

class QWidget;

namespace tsx {

// True while BeginMdiClientFreeze has switched off drawing of the document area.
extern bool MdiClientFrozen;

struct TMainWindowHandlers
{
  std::function<void()> UpdateNow;
  // Drawing of a window off (false) or on (true); with repaint the window, its frame and all its
  // children are redrawn.
  std::function<void(QWidget* window, bool on, bool repaint)> SetRedraw;
  // The window that holds the document windows; nil when there is none.
  std::function<QWidget*()> MdiClient;
  std::function<bool()> HasActiveDocumentWindow;
  std::function<bool()> ActiveDocumentWindowMaximised;
  std::function<int()> DocumentWindowCount;
  std::function<void()> RefreshMdiFrameMenu;
};
// Returns the previous handlers.
TMainWindowHandlers SetMainWindowHandlers(TMainWindowHandlers handlers);

// The main window disabled, all pending updates painted, enabled again.
void UpdateMainWindowNow();
void EnableRedraw(QWidget* window, bool repaint);
void DisableRedraw(QWidget* window);
// Opening a maximised document window must not flash: with no active document window, or a
// maximised one, the document area stops drawing until EndMdiClientFreeze.
void BeginMdiClientFreeze();
void EndMdiClientFreeze();
void RefreshMdiFrameMenu();
int DocumentWindowCount();
bool ActiveDocumentWindowMaximised();

} // namespace tsx
