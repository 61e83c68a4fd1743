/*
 * Gives null-checked access to the main form's bars, which are withheld once the application is
 * closing.
 */
#include "shell/hook/hook_access.h"

#include "framework/app/afx_app.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_form.h"

namespace tsx {

TMainStatusBar* MainStatusBar()
{
  return MainForm && !ApplicationClosing ? MainForm->StatusBar : nullptr;
}

TCoordsBar* MainCoordsBar()
{
  return MainForm && !ApplicationClosing ? MainForm->CoordsBar : nullptr;
}

bool ShowsBillOfMaterials(const TAfxDocumentView* view)
{
  // The cast gives null for a null view or another view class; both answer false.
  const auto* own = dynamic_cast<const TDocumentView*>(view);
  return own && own->Mode == BillOfMaterialsMode;
}

} // namespace tsx
