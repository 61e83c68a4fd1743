/*
 * Passes help requests to one replaceable handler held in a function-local static, which is empty
 * until the first installation.
 */
#include "framework/app/help_commands.h"

#include "framework/app/afx_hook.h"

#include <utility>

namespace tsx {

namespace {
THelpCommandHandler& Handler()
{
  static THelpCommandHandler h;
  return h;
}
} // namespace

THelpCommandHandler SetHelpCommandHandler(THelpCommandHandler handler)
{
  // After the swap the parameter holds the former handler.
  std::swap(Handler(), handler);
  return handler;
}

void RunHelpCommand(THelpCommand command)
{
  if (Handler()) Handler()(ApplicationHook().GetHelpFileName(), command);
}

} // namespace tsx
