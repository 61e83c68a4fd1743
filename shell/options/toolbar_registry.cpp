// The toolbar registry's answers to the menus.
#include "shell/options/toolbar_registry.h"

#include "framework/controls/toolbar_options.h"

#include <array>

namespace tsx {

bool ToolbarHasAvailableButton(int index)
{
  // The order the menus ask in, which is not the registry's.
  static constexpr std::array<const char*, 5> Names = {"ControlBar", "ItemBar", "LayersBar",
                                                       "ToolsBar", "StyleBar"};
  if (index < 0 || index >= int(Names.size())) return false;
  for (const TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    if (record->Name == Names[size_t(index)]) return record->HasAvailableButton();
  return true;
}

} // namespace tsx
