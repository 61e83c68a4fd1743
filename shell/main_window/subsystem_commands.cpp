/*
 * Fills the main window's command table by calling the Add functions of the program's parts in a
 * fixed order, after InstallProgramShellForms has provided the shell's windows. The order matters
 * at least for import, which inserts itself before Export and so must follow AddExportCommands.
 * AddHelpCommands is not called here, because the Help menu is made after the other menus.
 */
#include "shell/main_window/subsystem_commands.h"

#include "shell/options/customisation_commands.h"

namespace tsx {

void AddSubsystemCommands(QMainWindow& window)
{
  InstallProgramShellForms();
  AddDrawingCommands(window);
  AddTextCommands(window);
  AddPolygonPictureCommands(window);
  AddCopperCommands(window);
  AddBoardCommands(window);
  AddRouterCommands(window);
  AddCircuitCommands(window);
  AddWireCommands(window);
  AddSymbolCommands(window);
  AddLibraryCommands(window);
  AddPartsBinCommands(window);
  AddLibraryCategoryCommands(window);
  AddLibraryWindowCommands(window);
  AddDisplayStyleCommands(window);
  AddPcbDialogCommands(window);
  AddConversionOptionsCommands(window);
  AddMakePcbCommands(window);
  AddExportCommands(window);
  AddImportCommands(window); // goes in before Export, so it comes after it here
  AddBoMColumnCommands(window);
  AddBoMOptionsCommands(window);
  AddSupplierDatabaseCommands(window);
  AddZoomDialogCommands(window);
  AddGridCommands(window);
  AddEditingOptionsCommands(window);
  AddGeneralOptionsCommands(window);
  AddCustomisationCommands(window);
  AddTemplateCommands(window);
  AddUserSettingCommands(window);
  AddSelectionCommands(window);
  AddDisplayCommands(window);
  AddCoordinateCommands(window);
}

} // namespace tsx
