#include "shell/options/settings_loader.h"

namespace tsx {

void LoadStartupSettings(TIniFile&) {}

} // namespace tsx
