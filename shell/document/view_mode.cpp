// Switching a view between the drawing and the bill of materials.
#include "shell/document/view_mode.h"

#include "framework/app/afx_hook.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/services/bom_services.h"

#include <QTabBar>

namespace tsx {

void UpdateModeControls(TDocumentView& view)
{
  if (MainWindowControlsFrozen() || !view.IsActive()) return;
  const bool bom = view.Mode == BillOfMaterialsMode;
  CheckMenuItem(ShowBillOfMaterialsItem, bom);
  // The selection's commands, with those the bill of materials has no use for.
  view.NotifySelectionChanged();
  // The two buttons are a group: pressing one releases the other.
  SetButtonDown(FindToolbarItem(bom ? BillOfMaterialsButton : DesignModeButton), true);
  SetButtonDown(FindToolbarItem(bom ? DesignModeButton : BillOfMaterialsButton), false);
  BomServices().ViewModeChanged(view.Mode);
}

void ShowModeInForm(TDocumentView& view)
{
  auto* form = dynamic_cast<TAfxDocumentForm*>(view.Form);
  if (!form || form->IsClosing()) return;
  const bool bom = view.Mode == BillOfMaterialsMode;
  // Selecting the tab reports it to the view, which finds the mode already set.
  QTabBar* tabs = form->GetInfoViewTab();
  if (view.Mode < tabs->count()) tabs->setCurrentIndex(view.Mode);
  if (bom && !form->GetAlternateClient())
    form->SetAlternateClient(BomServices().CreateGrid(view, form));
  form->ShowAlternateClient(bom);
}

void SetViewMode(TDocumentView& view, uint8_t mode)
{
  if (mode != DesignMode && mode != BillOfMaterialsMode) return;
  if (view.Mode == mode) return;
  view.Mode = mode;
  UpdateModeControls(view);
  ShowModeInForm(view);
  if (mode == BillOfMaterialsMode) {
    ApplicationHook().CommandsChanged();
    BomServices().RefreshViewBillOfMaterials(view);
  }
}

void ToggleBillOfMaterialsView()
{
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  if (!view) return;
  SetViewMode(*view, view->Mode == BillOfMaterialsMode ? DesignMode : BillOfMaterialsMode);
}

void TDocumentView::InfoViewTabChanged()
{
  auto* form = dynamic_cast<TAfxDocumentForm*>(Form);
  if (!form) return;
  const int tab = form->GetInfoViewTab()->currentIndex();
  if (tab >= 0) SetViewMode(*this, uint8_t(tab));
}

} // namespace tsx
