/*
 * Holds the program's one set of print settings, filled from TPrintSettings::Defaults() on first
 * use.
 */
#include "framework/print/print_settings.h"

namespace tsx {

TPrintSettings& PrintSettings()
{
  static TPrintSettings settings = TPrintSettings::Defaults();
  return settings;
}

} // namespace tsx
