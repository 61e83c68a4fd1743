#include "import/ui/import_ui_module.h"

#include "import/make_pcb/make_pcb_dialog.h"
#include "import/ui/basic_conversion_dialog.h"

namespace tsx {

void InitImportUiModule()
{
  SetMakePcbDialogRunner(ShowMakePcbConversionDialog);
}

} // namespace tsx
