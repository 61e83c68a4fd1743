#include "shell/main_window/subsystem_commands.h"

namespace tsx {

void AddPolygonPictureCommands(QMainWindow& window) {}

} // namespace tsx
