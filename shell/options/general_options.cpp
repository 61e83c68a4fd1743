#include "shell/options/general_options.h"

namespace tsx {

TGeneralOptions GeneralOptions;

} // namespace tsx
