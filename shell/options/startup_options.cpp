#include "shell/options/startup_options.h"

namespace tsx {

TStartupOptions StartupOptions;

} // namespace tsx
