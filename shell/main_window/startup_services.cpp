#include "shell/main_window/startup_services.h"

#include "bom/database/supplier_database_file.h"
#include "bom/output/ui/bom_options_dialog.h"
#include "shell/presentation/tip_index.h"

namespace tsx {

void CreateResourceForm() {}
void InitToolbarsAndMenus(TMainForm&) {}
void ApplyStoredAvailability() {}
void LoadToolbarPositions() {}

void ReadTipIndex()
{
  LoadTipIndex();
}
namespace {
bool TipRequested = false;
} // namespace

void RequestTipOfTheDay()
{
  TipRequested = true;
}

bool TipOfTheDayPending()
{
  return TipRequested;
}

bool TakeTipOfTheDayRequest()
{
  const bool requested = TipRequested;
  TipRequested = false;
  return requested;
}
void ReadSupplierDatabase()
{
  SetSplashText("Reading Bill of Materials component supplier database...");
  ReadStartupSupplierDatabase();
  LoadBoMOptions();
}

} // namespace tsx
