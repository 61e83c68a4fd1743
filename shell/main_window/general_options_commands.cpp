// Options > Customize > General... and Default Circuit...: the program-wide preferences and the
// circuit every new one starts from.
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/default_circuit.h"
#include "shell/options/general_options_dialog.h"

#include <QMainWindow>

namespace tsx {

void AddGeneralOptionsCommands(QMainWindow&)
{
  SetCommandHandler("OptionsGeneral", [] { OptionsGeneralCommand(); });
  SetCommandHandler("OptionsDefaultCircuit", [] { UpdateDefaultCircuit(); });
}

} // namespace tsx
