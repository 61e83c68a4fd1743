/*
 * Keeps one plain flag, not a count: a single clear undoes any number of sets.
 */
#include "framework/app/command_busy.h"

namespace tsx {

bool CommandBusy = false;

void SetCommandBusy()
{
  CommandBusy = true;
}
void ClearCommandBusy()
{
  CommandBusy = false;
}
bool IsCommandBusy()
{
  return CommandBusy;
}

} // namespace tsx
