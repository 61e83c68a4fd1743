#include "shell/options/grid_options.h"

namespace tsx {

TGridDefaults GridDefaults;

} // namespace tsx
