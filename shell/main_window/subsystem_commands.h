#pragma once
// The handlers that each part of the program gives the main window's command table, with the
// services its commands need. Each lives in its own file beside this one.
class QMainWindow;
class QWidget;

namespace tsx {

// Calls every Add*Commands below.
void AddSubsystemCommands(QMainWindow& window);

// The shell's windows that the framework and the hook ask for (program_shell_forms.cpp).
void InstallProgramShellForms();
void AddDrawingCommands(QMainWindow& window);        // drawing_commands.cpp
void AddTextCommands(QMainWindow& window);           // text_commands.cpp
void AddPolygonPictureCommands(QMainWindow& window); // polygon_picture_commands.cpp
void AddCopperCommands(QMainWindow& window);         // copper_commands.cpp
void AddBoardCommands(QMainWindow& window);          // board_commands.cpp
void AddRouterCommands(QMainWindow& window);         // router_commands.cpp
void AddCircuitCommands(QMainWindow& window);        // circuit_commands.cpp (symbols, pins)
void AddWireCommands(QMainWindow& window);           // wire_commands.cpp
void AddSymbolCommands(QMainWindow& window);         // symbol_commands.cpp (numbering)
void AddLibraryCommands(QMainWindow& window);        // library_commands.cpp
void AddPartsBinCommands(QMainWindow& window);       // parts_bin_commands.cpp
void AddLibraryCategoryCommands(QMainWindow& window); // library_category_commands.cpp
void AddLibraryWindowCommands(QMainWindow& window);  // library_window_commands.cpp
void AddDisplayStyleCommands(QMainWindow& window);   // display_style_commands.cpp
void AddPcbDialogCommands(QMainWindow& window);      // pcb_dialog_commands.cpp
void AddConversionOptionsCommands(QMainWindow& window); // conversion_options_commands.cpp
void AddMakePcbCommands(QMainWindow& window);           // make_pcb_commands.cpp
void AddExportCommands(QMainWindow& window);            // export_commands.cpp
void AddImportCommands(QMainWindow& window);            // import_commands.cpp
void AddBoMColumnCommands(QMainWindow& window);         // bom_column_commands.cpp
void AddBoMOptionsCommands(QMainWindow& window);        // bom_options_commands.cpp
void AddSupplierDatabaseCommands(QMainWindow& window); // supplier_database_commands.cpp
void AddZoomDialogCommands(QMainWindow& window);        // zoom_dialog_commands.cpp
void AddGridCommands(QMainWindow& window);              // grid_commands.cpp
void AddEditingOptionsCommands(QMainWindow& window);    // editing_options_commands.cpp
void AddGeneralOptionsCommands(QMainWindow& window);   // general_options_commands.cpp
void AddTemplateCommands(QMainWindow& window);         // template_commands.cpp
void AddUserSettingCommands(QMainWindow& window);      // user_setting_commands.cpp
// Technical Support..., Tip of the Day... and About... at the end of the Help menu, which
// BuildMainMenu makes after the other menus (help_commands.cpp).
void AddHelpCommands(QMainWindow& window);
void AddSelectionCommands(QMainWindow& window);         // selection_command_items.cpp
void AddDisplayCommands(QMainWindow& window);           // display_commands.cpp
void AddCoordinateCommands(QMainWindow& window);        // coordinate_commands.cpp
// The supplier database's Edit... and Update from Disk..., also behind the bill-of-materials
// options' buttons.
void EditSupplierDatabaseCommand(QWidget* parent);
void UpdateSupplierDatabaseCommand();

} // namespace tsx
