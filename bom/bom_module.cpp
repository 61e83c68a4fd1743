/*
 * Runs the module's start-up steps; the outline's softening query reads PrintSettings at each
 * call, not once here.
 */
#include "bom/bom_module.h"

#include "bom/database/bom_database.h"
#include "bom/print/remembered_print_options.h"
#include "framework/print/print_settings.h"
#include "pcb/copper/board_outline.h"

namespace tsx {

void InitBomModule()
{
  RegisterBoMDatabaseClasses();
  InitPrintOptions();
  SetPrintSoftenQuery([] { return PrintSettings().SoftenVazarAdiro; });
}

} // namespace tsx
