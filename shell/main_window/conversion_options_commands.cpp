// Options > Customize > Circuit Diagram... and Crocodile Clips...: the stored settings that Make
// PCB and the Crocodile Clips import start from, and the import's component aliases.
#include "import/ui/options_circuit_dialog.h"
#include "import/ui/options_croc_clip_dialog.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddConversionOptionsCommands(QMainWindow&)
{
  SetCommandHandler("OptionsCircuit", [] { OptionsCircuitCommand(); });
  SetCommandHandler("OptionsCrocClip", [] { OptionsCrocClipCommand(); });
}

} // namespace tsx
