#include "bom/bom_module.h"

#include "bom/print/remembered_print_options.h"
#include "framework/print/print_settings.h"
#include "pcb/copper/board_outline.h"

namespace tsx {

void InitBomModule()
{
  InitPrintOptions();
  SetPrintSoftenQuery([] { return PrintSettings().SoftenVazarAdiro; });
}

} // namespace tsx
