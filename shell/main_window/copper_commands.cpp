#include "shell/main_window/subsystem_commands.h"

namespace tsx {

void AddCopperCommands(QMainWindow& window) {}

} // namespace tsx
