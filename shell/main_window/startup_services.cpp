/*
 * Connects the main window's start-up and shutdown to the toolbar, options, tip and supplier
 * modules, mostly by forwarding calls. Toolbar positions are read from and written to the
 * configuration file, and both directions do nothing without a main form or a path. The tip
 * request is a flag that is raised once and consumed by whoever takes it.
 */
#include "shell/main_window/startup_services.h"

#include "bom/database/supplier_database_file.h"
#include "bom/output/ui/bom_options_dialog.h"
#include "framework/app/ini_locations.h"
#include "platform/ini_file.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/toolbar_positions.h"
#include "shell/options/interface_options.h"
#include "shell/presentation/tip_index.h"

#include <QFileInfo>

namespace tsx {

void CreateResourceForm() {}
void InitToolbarsAndMenus(TMainForm& form)
{
  InitInterfaceOptions(form);
}
void ApplyStoredAvailability()
{
  ApplyStoredInterfaceOptions();
}
void LoadToolbarPositions()
{
  const std::string config = ConfigIniPath();
  if (!MainForm || config.empty()) return;
  const TIniFile ini(config);
  tsx::LoadToolbarPositions(*MainForm, ini);
  // Follows the load, since stored positions could otherwise bring back a toolbar that is
  // unavailable.
  KeepUnavailableToolbarsHidden();
}

void SaveToolbarPositions()
{
  const std::string config = ConfigIniPath();
  // An absent file is not created just to hold positions.
  if (!MainForm || config.empty() || !QFileInfo::exists(QString::fromStdString(config)) ||
      !CanWriteConfigIni())
    return;
  TIniFile ini(config);
  if (!tsx::SaveToolbarPositions(*MainForm, ini))
    qWarning("The toolbar positions could not be written to %s", config.c_str());
}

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
  // Copied before clearing, so one request is answered with true only once.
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
