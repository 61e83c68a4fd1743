// Options > Supplier Database: editing the component supplier database in its dialogs and
// replacing it from a database file.
#include "bom/database/supplier_database_transfer.h"
#include "bom/database/ui/supplier_database_dialog.h"
#include "framework/document/document.h"
#include "platform/exceptions.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/services/bom_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>

namespace tsx {

namespace {

void RefreshAllBillsOfMaterials()
{
  ForEachDocument([](TAfxDocument* doc) {
    if (doc) BomServices().RefreshBillOfMaterials(*doc);
  });
}

} // namespace

void AddSupplierDatabaseCommands(QMainWindow& window)
{
  QMenu* options = MainMenuNamed(window, "OptionsMenu", "&Options");
  QMenu* database = SubmenuNamed(*options, "OptionsSupplierDatabase", "Supplier Data&base");
  AddMenuCommand(*database, "OptionsSupplierDatabaseEdit", "&Edit...", "", [&window] {
    EditSupplierDatabase(&window, RefreshAllBillsOfMaterials);
  });
  AddMenuCommand(*database, "OptionsSupplierDatabaseDisk", "Update from D&isk...", "",
                 [] {
                   try {
                     UpdateSupplierDatabase();
                   } catch (const EAbort&) {
                     // A failed save of the new database has said so and kept the old file.
                   }
                 });
}

} // namespace tsx
