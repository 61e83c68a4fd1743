#include "shell/services/shell_bom_services.h"

#include "bom/database/supplier_database_file.h"
#include "bom/dialogs/ui/select_component_dialog.h"
#include "bom/list/bill_list.h"
#include "bom/list/ui/bom_grid.h"
#include "bom/print/print_setup.h"
#include "bom/print/ui/print_dialog.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/print/print_job.h"
#include "framework/print/print_settings.h"
#include "library/manager/afx_library.h"
#include "library/window/ui/update_prices_form.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/services/bom_services.h"
#include "shell/services/shell_forms.h"

#include <QAction>
#include <QApplication>

#include <memory>

namespace tsx {

namespace {

// The printing facts of a view: the framework's layers and colours, and the program view's mode
// and pins.
TPrintViewFacts ViewFacts(const TAfxDocumentView* view)
{
  if (!view) return {};
  TPrintViewFacts facts = PrintViewFactsOf(*view);
  if (const auto* v = dynamic_cast<const TDocumentView*>(view)) {
    facts.BillOfMaterialsMode = v->Mode == BillOfMaterialsMode;
    facts.ShowPins = v->ShowPins;
    facts.PinColour = v->PinColour;
  }
  return facts;
}

// The grid of the view's window, once the view has shown its bill of materials; nil before.
TBoMGrid* GridOf(TAfxDocumentView& view)
{
  auto* form = dynamic_cast<TAfxDocumentForm*>(view.Form);
  return form ? dynamic_cast<TBoMGrid*>(form->GetAlternateClient()) : nullptr;
}

class TShellBomServices : public TBomServices
{
public:
  QWidget* CreateGrid(TAfxDocumentView&, QWidget* parent) override { return new TBoMGrid(parent); }

  void RefreshViewBillOfMaterials(TAfxDocumentView& view) override
  {
    TBoMGrid* grid = GridOf(view);
    if (!grid || !view.Document) return;
    TWaitCursorScope wait;
    FillBillOfMaterialsGrid(
        *grid, BillGridRows(CollectBillList(*view.Document, CurrentSupplierDatabase())));
  }

  // Views showing the drawing are brought up to date when they switch to the bill.
  void RefreshBillOfMaterials(TAfxDocument& document) override
  {
    for (TAfxDocumentView* view : document.Views) {
      const auto* v = dynamic_cast<const TDocumentView*>(view);
      if (v && v->Mode == BillOfMaterialsMode) RefreshViewBillOfMaterials(*view);
    }
  }

  void ContentsChanged(TAfxDocumentView& view) override
  {
    if (view.Document) RefreshBillOfMaterials(*view.Document);
  }

  void UpdatePricesFromLibrary(TAfxPersistent* library) override
  {
    if (auto* l = dynamic_cast<TAfxLibrary*>(library)) UpdateLibraryPrices(*l);
  }

  QDialog* CreatePrintOptionsForm() override
  {
    TPrintDialogSources sources;
    sources.ActiveView = [] { return ViewFacts(ActiveDocumentView()); };
    sources.DisplayStyle = [] {
      TAfxDocumentView* view = ActiveDocumentView();
      return view ? int(ShellForms().ViewDisplayStyle(view)) : -1;
    };
    sources.PrintSetupVisible = [] {
      const QAction* setup = FindMenuItem("FilePrintSetup");
      return setup && setup->isVisible();
    };
    return new TDlgPrint(std::move(sources), QApplication::activeWindow());
  }

  void PrintWithoutDialog() override
  {
    if (TAfxDocumentView* view = ActiveDocumentView()) PrintActiveView(*view);
  }

  void SetUpPrintOptions(TAfxDocumentView* view) override
  {
    if (SetupPrintOptions(ViewFacts(view), PrintSettings())) DeferPrintToHook();
  }
};

} // namespace

void InstallShellBomServices()
{
  InstallBomServices(std::make_unique<TShellBomServices>());
  InstallSupplierComponentPicker();
}

} // namespace tsx
