#include "shell/main_window/subsystem_commands.h"

namespace tsx {

void AddTextCommands(QMainWindow& window) {}

} // namespace tsx
