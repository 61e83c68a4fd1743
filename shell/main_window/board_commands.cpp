#include "shell/main_window/subsystem_commands.h"

namespace tsx {

void AddBoardCommands(QMainWindow& window) {}

} // namespace tsx
