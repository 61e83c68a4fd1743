/*
 * One shared instance, built on first use; a reset overwrites it in place.
 */
#include "pcb/copper/pcb_defaults.h"

namespace tsx {

TPcbDefaults& PcbDefaults()
{
  static TPcbDefaults defaults;
  return defaults;
}

void ResetPcbDefaults()
{
  PcbDefaults() = TPcbDefaults{};
}

} // namespace tsx
