// Options > Customize > General... and Default Circuit...: the program-wide preferences and the
// circuit every new one starts from.
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/default_circuit.h"
#include "shell/options/general_options_dialog.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddGeneralOptionsCommands(QMainWindow& window)
{
  QMenu* customize = OptionsCustomizeMenu(window);
  AddMenuCommand(*customize, "OptionsGeneral", "&General...", "", [] { OptionsGeneralCommand(); });
  AddMenuCommand(*customize, "OptionsDefaultCircuit", "&Default Circuit...", "",
                 [] { UpdateDefaultCircuit(); });
}

} // namespace tsx
