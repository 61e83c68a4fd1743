#include "import/import_module.h"

#include "import/kinds/croc_clip_kind_registration.h"

namespace tsx {

void InitImportModule()
{
  RegisterCrocClipKinds();
}

} // namespace tsx
