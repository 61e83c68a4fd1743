#include "bom/bom_module.h"

namespace tsx {

void InitBomModule() {}

} // namespace tsx
