#include "router/router_module.h"

namespace tsx {

void InitRouterModule() {}

} // namespace tsx
