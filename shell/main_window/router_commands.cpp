#include "shell/main_window/subsystem_commands.h"

namespace tsx {

void AddRouterCommands(QMainWindow& window) {}

} // namespace tsx
