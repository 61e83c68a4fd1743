#pragma once
// The customisation's commands on the main window's menu, and what the framework's dialog
// handlers ask of the two dialogs through the hook.
class QMainWindow;

namespace tsx {

// Options > Customize > Menus... and Toolbars...
void AddCustomisationCommands(QMainWindow& window);

bool MenuOptionsDialogShown();
bool ToolbarOptionsDialogShown();
// The description line of the dialog that shows: the clicked entry's text, or empty for a menu
// or toolbar row.
void ShowMenuOptionsDescription(bool ofSelectedItem);
void ShowToolbarOptionsDescription(bool ofSelectedButton);

} // namespace tsx
