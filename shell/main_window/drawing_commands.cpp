#include "shell/main_window/subsystem_commands.h"

namespace tsx {

void AddDrawingCommands(QMainWindow& window) {}

} // namespace tsx
