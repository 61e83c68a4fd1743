// Options > Customize > Menus... and Toolbars...: the two customisation dialogs behind the
// options password, and the dialogs as the framework's list handlers ask for them.
#include "framework/forms/password_dialogs.h"
#include "shell/main_window/command_handlers.h"
#include "shell/options/customisation_commands.h"
#include "shell/options/interface_options.h"
#include "shell/options/menu_options_dialog.h"
#include "shell/options/toolbar_options_dialog.h"

namespace tsx {

void OptionsMenusCommand()
{
  if (CheckOptionsPassword()) ShowMenuOptionsDialog();
}

void OptionsToolbarsCommand()
{
  if (CheckOptionsPassword()) ShowToolbarOptionsDialog();
}

void AddCustomisationCommands(QMainWindow&)
{
  SetCommandHandler("OptionsMenus", [] { OptionsMenusCommand(); });
  SetCommandHandler("OptionsToolbars", [] { OptionsToolbarsCommand(); });
}

bool MenuOptionsDialogShown()
{
  return ShownMenuOptionsDialog() != nullptr;
}

bool ToolbarOptionsDialogShown()
{
  return ShownToolbarOptionsDialog() != nullptr;
}

void ShowMenuOptionsDescription(bool ofSelectedItem)
{
  if (TDlgOptionsMenu* dialog = ShownMenuOptionsDialog()) dialog->ShowDescription(ofSelectedItem);
}

void ShowToolbarOptionsDescription(bool ofSelectedButton)
{
  if (TDlgOptionsToolbar* dialog = ShownToolbarOptionsDialog())
    dialog->ShowDescription(ofSelectedButton);
}

} // namespace tsx
