#include "shell/services/shell_bom_services.h"

namespace tsx {

void InstallShellBomServices() {}

} // namespace tsx
