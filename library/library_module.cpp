#include "library/library_module.h"

#include "library/manager/library_manager.h"

namespace tsx {

void InitLibraryModule()
{
  // Start-up values: refresh on, no current library, no selection, text-only tiles; the main
  // window chooses the first category.
  ResetLibraryManager();
}

} // namespace tsx
