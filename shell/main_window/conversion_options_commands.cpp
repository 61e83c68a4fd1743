// Options > Customize > Circuit Diagram... and Crocodile Clips...: the stored settings that Make
// PCB and the Crocodile Clips import start from, and the import's component aliases.
#include "import/ui/options_circuit_dialog.h"
#include "import/ui/options_croc_clip_dialog.h"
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
  AddMenuCommand(*customize, "OptionsCrocClip", "Cr&ocodile Clips...", "",
                 [] { OptionsCrocClipCommand(); });
}

} // namespace tsx
