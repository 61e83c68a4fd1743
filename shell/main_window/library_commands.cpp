// The Library menu's library commands (New Library, Install Library), Options > Library, and the
// library services the rest of the program reaches: the libraries read at start-up after the
// [Library] options, the symbol that names an item, the information-message option.
#include "framework/document/document.h"
#include "library/manager/item_symbol_name.h"
#include "library/manager/library_manager.h"
#include "library/manager/library_messages.h"
#include "library/ui/options_library_dialog.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/general_options.h"
#include "shell/options/settings_loader.h"
#include "shell/services/library_services.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

namespace {

class TShellLibraryServices : public TLibraryServices
{
public:
  void ReadLibraries(TIniFile&) override { LoadAllLibraries(); }
  bool ApplyingLibraryOptions() override { return LibraryState().ApplyingOptions; }
  std::string ItemSymbolName(TAfxPersistent* item) override
  {
    if (!item || !item->IsA(TAfxDocument::StaticClass())) return {};
    return FirstSymbolIdOf(*static_cast<TAfxDocument*>(item));
  }
};

// Installed with the menu, before the main window first shows and reads the settings.
void InstallLibraryShellServices()
{
  InstallLibraryServices(std::make_unique<TShellLibraryServices>());
  SetSettingsReader(LibraryOptionsReader, [](TIniFile& ini) { LoadLibraryOptions(ini); });
  SetLibraryInfoMessagesQuery([] { return GeneralOptions.InfoMsgs; });
}

} // namespace

void AddLibraryCommands(QMainWindow&)
{
  InstallLibraryShellServices();
  SetCommandHandler("LibraryAdd", [] { NewLibraryCommand(); });
  SetCommandHandler("LibraryInstall", [] { InstallLibraryCommand(); });
  SetCommandHandler("OptionsLibrary", [] { OptionsLibraryCommand(); });
}

} // namespace tsx
