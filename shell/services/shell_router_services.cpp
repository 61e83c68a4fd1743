#include "shell/services/shell_router_services.h"

namespace tsx {

void InstallShellRouterServices() {}

} // namespace tsx
