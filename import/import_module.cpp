#include "import/import_module.h"

#include "import/kinds/croc_clip_kind_registration.h"

namespace tsx {

void InitImportModule()
{
  RegisterCrocClipKinds();
  // Until the user's alias settings are read into them, the kinds place as built in.
  ApplyBuiltInAliases();
}

} // namespace tsx
