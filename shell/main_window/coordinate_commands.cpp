// View > Co-ordinates: the active view's origin mark, putting the page's origin back at (0,0)
// (also the Origin button's double-click) and the co-ordinates bar's unit.
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMainWindow>

namespace tsx {

namespace {

void ToggleShowOrigin()
{
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  if (!view) return;
  view->ShowOrigin = !view->ShowOrigin;
  view->RepaintForm();
  view->SaveDocumentSettings();
}

void ResetOrigin()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Page) return;
  view->Page->SetOrigin({0, 0});
  ApplicationHook().OriginChanged(view, {0, 0});
}

void SetUnits(bool metric)
{
  if (MainForm) MainForm->CoordsBar->SetCoordinateUnits(metric);
}

} // namespace

void AddCoordinateCommands(QMainWindow&)
{
  SetCommandHandler("ViewCoordsShowOrigin", ToggleShowOrigin);
  SetCommandHandler("ViewCoordsResetOrigin", ResetOrigin);
  SetCommandHandler("ViewCoordsIN", [] { SetUnits(false); });
  SetCommandHandler("ViewCoordsMM", [] { SetUnits(true); });
}

} // namespace tsx
