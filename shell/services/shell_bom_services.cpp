#include "shell/services/shell_bom_services.h"

#include "bom/print/print_setup.h"
#include "bom/print/ui/print_dialog.h"
#include "framework/document/document.h"
#include "framework/print/print_job.h"
#include "framework/print/print_settings.h"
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

class TShellBomServices : public TBomServices
{
public:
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
}

} // namespace tsx
