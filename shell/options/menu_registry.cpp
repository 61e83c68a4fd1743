// The menu registry's answers to the pop-ups.
#include "shell/options/menu_registry.h"

#include "framework/controls/menu_options.h"

namespace tsx {

TAfxOptionsMenuDetails* FindMenuOptions(const std::string& name)
{
  for (TAfxOptionsMenuDetails* record : MenuDetailsList())
    if (record->Name == name) return record;
  return nullptr;
}

void ApplyPopupAvailability(const std::string& name)
{
  if (TAfxOptionsMenuDetails* record = FindMenuOptions(name); record && record->IsPopup)
    TAfxOptionsMenuDetails::ApplyToPopup(*record);
}

} // namespace tsx
