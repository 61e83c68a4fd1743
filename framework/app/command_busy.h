#pragma once
// The guard of the New, Save and New-view commands: a message handled inside one of them must not
// start another. A command that finds the mark set returns at once.
namespace tsx {

extern bool CommandBusy;

void SetCommandBusy();
void ClearCommandBusy();
bool IsCommandBusy();

// Sets the mark for its lifetime; clears it also when an exception passes.
class TCommandBusyScope
{
public:
  TCommandBusyScope() { SetCommandBusy(); }
  ~TCommandBusyScope() { ClearCommandBusy(); }
  TCommandBusyScope(const TCommandBusyScope&) = delete;
  TCommandBusyScope& operator=(const TCommandBusyScope&) = delete;
};

} // namespace tsx
