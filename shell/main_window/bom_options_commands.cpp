// Options > Bill of Materials...: the export format and currency of the bill of materials; a
// changed currency rebuilds every open document's bill.
#include "bom/output/ui/bom_options_dialog.h"
#include "framework/document/document.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/services/bom_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddBoMOptionsCommands(QMainWindow&)
{
  SetBoMOptionsActions(
      [] {
        for (TAfxDocument* doc : DocState().DocumentList)
          if (doc) BomServices().RefreshBillOfMaterials(*doc);
      },
      [] { EditSupplierDatabaseCommand(QApplication::activeModalWidget()); },
      UpdateSupplierDatabaseCommand);
  SetCommandHandler("OptionsBillOfMaterials", [] { OptionsBoMCommand(); });
}

} // namespace tsx
