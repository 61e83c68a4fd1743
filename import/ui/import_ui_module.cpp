/*
 * Hands the conversion dialogs and the component check to the import code as functions, which have
 * to be set before a conversion asks for them.
 */
#include "import/ui/import_ui_module.h"

#include "import/croc_clip/circuit_analysis.h"
#include "import/croc_clip/croc_clip_dialog.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/ui/basic_conversion_dialog.h"

namespace tsx {

void InitImportUiModule()
{
  SetMakePcbDialogRunner(ShowMakePcbConversionDialog);
  SetCrocClipDialogRunner(ShowCrocClipConversionDialog);
  SetComponentsSelectedCheck(CheckComponentsSelected);
}

} // namespace tsx
