// Options > Customize > Circuit Diagram...: the stored settings that Make PCB starts from.
#include "import/ui/options_circuit_dialog.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddConversionOptionsCommands(QMainWindow& window)
{
  QMenu* customize = OptionsCustomizeMenu(window);
  AddMenuCommand(*customize, "OptionsCircuit", "C&ircuit Diagram...", "",
                 [] { OptionsCircuitCommand(); });
}

} // namespace tsx
