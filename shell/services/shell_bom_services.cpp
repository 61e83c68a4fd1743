/*
 * Connects the shell to the bill of materials: it sets up and fills the views' grids, sends the
 * bill to the clipboard or printer, and supplies the print form with facts about the active view.
 * A refresh runs from the document through the bill list and its rows into the grid. Copying and
 * printing take their rows from the document and only the column choice and widths from the grid,
 * so they also work for a view that has no grid yet.
 */
#include "shell/services/shell_bom_services.h"

#include "bom/database/supplier_database_file.h"
#include "bom/dialogs/ui/select_component_dialog.h"
#include "bom/list/bill_list.h"
#include "bom/list/ui/bom_grid.h"
#include "bom/output/bill_commands.h"
#include "bom/print/bill_print.h"
#include "bom/print/print_setup.h"
#include "bom/print/ui/print_dialog.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "framework/print/print_settings.h"
#include "library/manager/afx_library.h"
#include "library/window/ui/update_prices_form.h"
#include "platform/text_codec.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/services/bom_columns.h"
#include "shell/options/menu_registry.h"
#include "shell/services/bom_services.h"
#include "shell/services/shell_forms.h"

#include <QMenu>
#include <QAction>
#include <QApplication>

#include <memory>

namespace tsx {

namespace {

// The printing facts of a view: the framework's layers and colours, and the program view's mode
// and pins.
TPrintViewFacts ViewFacts(const TAfxDocumentView* view)
{
  // Without a view the facts keep their default values.
  if (!view) return {};
  TPrintViewFacts facts = PrintViewFactsOf(*view);
  // A view of another class keeps what PrintViewFactsOf gave for the mode and the pins.
  if (const auto* v = dynamic_cast<const TDocumentView*>(view)) {
    facts.BillOfMaterialsMode = v->Mode == BillOfMaterialsMode;
    facts.ShowPins = v->ShowPins;
    facts.PinColour = v->PinColour;
  }
  return facts;
}

std::array<int, BillColumnCount> ColumnWidths(const TBoMGrid* grid)
{
  // These default widths stand when there is no grid; otherwise each one is overwritten.
  std::array<int, BillColumnCount> widths = BoMColumnWidths;
  if (grid)
    for (int c = 0; c < BillColumnCount; ++c)
      widths[size_t(c)] = grid->columnWidth(c);
  return widths;
}

class TShellBomServices : public TBomServices
{
public:
  QWidget* CreateGrid(TAfxDocumentView& view, QWidget* parent) override
  {
    auto* grid = new TBoMGrid(parent);
    SetUpBoMGridColumns(*grid, view);
    // The menu is looked up by object name, so this has to follow SetUpBoMGridColumns, which gives
    // the grid its pop-up.
    if (auto* popup = grid->findChild<QMenu*>("BillPopupMenu"))
      FollowPopupAvailability(*popup, "BoMPopup");
    return grid;
  }

  void RefreshViewBillOfMaterials(TAfxDocumentView& view) override
  {
    TBoMGrid* grid = BoMGridOf(view);
    // A view that has not shown its bill yet has no grid to fill. Leaving here also avoids a
    // needless wait cursor.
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
    // The notice comes from one view, but every view of the document in bill mode is rebuilt,
    // since they list the same circuit.
    if (view.Document) RefreshBillOfMaterials(*view.Document);
  }

  void UpdatePricesFromLibrary(TAfxPersistent* library) override
  {
    if (auto* l = dynamic_cast<TAfxLibrary*>(library)) UpdateLibraryPrices(*l);
  }

  void CopyBillOfMaterials(TAfxDocumentView& view) override
  {
    if (!view.Document) return;
    // This brings the bills on screen up to date; the copied rows themselves come from
    // DocumentBillRows.
    RefreshBillOfMaterials(*view.Document);
    CopyBillOfMaterialsText(NativeTextToString(view.Document->GetDisplayTitle()),
                            DocumentBillRows(*view.Document), ShownBoMColumns(BoMGridOf(view)));
  }

  void PrintBillOfMaterials(TAfxDocumentView& view) override
  {
    TPrinterDocument* printer = PrintUnit().CurrentPrinter;
    if (!printer || !view.Document) return;
    // Unlike RefreshBillOfMaterials, this does not look at the view's mode: a grid is enough.
    RefreshViewBillOfMaterials(view);
    const TBoMGrid* grid = BoMGridOf(view);
    PrintBillRows(*printer, NativeTextToString(view.Document->GetDisplayTitle()),
                  DocumentBillRows(*view.Document), ShownBoMColumns(grid), ColumnWidths(grid));
  }

  QDialog* CreatePrintOptionsForm() override
  {
    TPrintDialogSources sources;
    // The sources are functions, so the form can ask for the view that is active at that moment,
    // not the one active when it was made.
    sources.ActiveView = [] { return ViewFacts(ActiveDocumentView()); };
    sources.DisplayStyle = [] {
      TAfxDocumentView* view = ActiveDocumentView();
      // -1 tells the form that no view is active.
      return view ? int(ShellForms().ViewDisplayStyle(view)) : -1;
    };
    sources.PrintSetupVisible = [] {
      const QAction* setup = FindMenuItem("FilePrintSetup");
      return setup && setup->isVisible();
    };
    // With no active window the parent is null, and deleting the form is then left wholly to the
    // caller.
    return new TDlgPrint(std::move(sources), QApplication::activeWindow());
  }

  void PrintWithoutDialog() override
  {
    if (TAfxDocumentView* view = ActiveDocumentView()) PrintActiveView(*view);
  }

  void SetUpPrintOptions(TAfxDocumentView* view) override
  {
    // A null view is allowed and goes in as default facts. The print is deferred to the hook only
    // when SetupPrintOptions returns true.
    if (SetupPrintOptions(ViewFacts(view), PrintSettings())) DeferPrintToHook();
  }
};

} // namespace

void InstallShellBomServices()
{
  InstallBomServices(std::make_unique<TShellBomServices>());
  // The component picker is not part of TBomServices, so it needs its own installation.
  InstallSupplierComponentPicker();
}

} // namespace tsx
