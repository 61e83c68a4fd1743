#pragma once
// While a document window fills the document area, the next one fills it too: a window opened
// then opens maximised, and the window that becomes active when the filling one closes takes its
// place, instead of showing at a size it never had. Restoring a window ends it.
class QMdiArea;
class QMdiSubWindow;

namespace tsx {

// Watches the area's windows; once per area.
void KeepDocumentAreaFilled(QMdiArea& area);
// Shows a window just added to the area: maximised when it is the only one or the active window
// fills the area, else at its own size; it becomes the active window.
void ShowDocumentWindow(QMdiArea& area, QMdiSubWindow& window);

} // namespace tsx
