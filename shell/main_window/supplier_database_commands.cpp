// Options > Supplier Database: editing the component supplier database in its dialogs (with
// the scan of the installed libraries for new symbols) and replacing it from a database file.
#include "bom/database/library_symbol_scan.h"
#include "bom/database/supplier_database_file.h"
#include "bom/database/supplier_database_transfer.h"
#include "bom/database/ui/supplier_database_dialog.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "library/manager/afx_library.h"
#include "library/manager/library_manager.h"
#include "platform/exceptions.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/services/bom_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cstdint>

namespace tsx {

namespace {

void RefreshAllBillsOfMaterials()
{
  ForEachDocument([](TAfxDocument* doc) {
    if (doc) BomServices().RefreshBillOfMaterials(*doc);
  });
}

// Every item of every installed library, in the manager's order, adds its new symbols to the
// current database; an item that does not load is skipped. Answers the count of new entries,
// 0 when the user declines.
int ScanLibraryForSymbols()
{
  if (ShowMessageBox("Scanning the library for new symbols can take some time to complete. Do "
                     "you wish to continue?",
                     mkQuestion, mbYes | mbNo | mbHelp, SupplierDatabaseHelpContext) != mrYes)
    return 0;
  int added = 0;
  {
    TWaitCursorScope wait;
    const auto& libraries = LibraryState().AllLibraries;
    BeginProgress("Scanning Library");
    SetProgressMax(int16_t(std::min<size_t>(libraries.size(), INT16_MAX)));
    int16_t done = 0;
    for (const auto& library : libraries) {
      SetProgressTextAndPos(done++, "Scanning '" + library->Title + "'...");
      for (const auto& item : library->Items) {
        if (!item) continue;
        std::unique_ptr<TAfxDocument> doc = ReadLibraryItemDocument(*item, "item", true);
        if (doc) added += AddDocumentSymbolsToDatabase(CurrentSupplierDatabase(), *doc);
      }
    }
    CompleteProgress();
    EndProgress();
  }
  ShowMessageBox(ScanResultText(added), mkInformation, mbOK);
  return added;
}

} // namespace

void EditSupplierDatabaseCommand(QWidget* parent)
{
  EditSupplierDatabase(parent, RefreshAllBillsOfMaterials, ScanLibraryForSymbols);
}

void UpdateSupplierDatabaseCommand()
{
  try {
    UpdateSupplierDatabase();
  } catch (const EAbort&) {
    // A failed save of the new database has said so and kept the old file.
  }
}

void AddSupplierDatabaseCommands(QMainWindow& window)
{
  SetCommandHandler("OptionsSupplierDatabaseEdit",
                    [w = QPointer<QMainWindow>(&window)] { EditSupplierDatabaseCommand(w); });
  SetCommandHandler("OptionsSupplierDatabaseDisk", [] { UpdateSupplierDatabaseCommand(); });
}

} // namespace tsx
