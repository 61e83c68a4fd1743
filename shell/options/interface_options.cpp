// The customisation's registries set up with the main window, and the availability, button size
// and tooltips read, written, applied and reset.
#include "shell/options/interface_options.h"

#include "framework/app/ini_locations.h"
#include "framework/controls/menu_options.h"
#include "framework/controls/toolbar_options.h"
#include "platform/ini_file.h"
#include "shell/main_window/tooltip_switch.h"
#include "shell/options/customisation_popups.h"
#include "shell/options/menu_registry.h"
#include "shell/options/toolbar_registry.h"
#include "shell/resources/toolbar_glyphs.h"

#include <QFileInfo>
#include <QMainWindow>

namespace tsx {

namespace {

// The pop-ups that do not take their availability as they open.
constexpr const char* PopupsAppliedAtOnce[] = {"BoMPopup", "PartsBinPopup", "ToolbarPopup",
                                               "MenuPopup"};

} // namespace

void InitInterfaceOptions(QMainWindow& window)
{
  // Comes first, because RegisterMenuOptions looks menus up as they exist at the call; an item it
  // cannot find then is listed as missing.
  BuildCustomisationPopups(window);
  RegisterToolbarOptions(window);
  RegisterMenuOptions(window);
  // The records speak of this window's menus and toolbars only.
  QObject::connect(&window, &QObject::destroyed, [] {
    ForgetMenuOptions();
    ForgetToolbarOptions();
  });
}

// Works on the registered records, so InitInterfaceOptions must have run. Without a CONFIG.INI the
// strings are not read, but the records are still applied and taken as the saved state.
void ApplyStoredInterfaceOptions()
{
  const std::string config = ConfigIniPath();
  if (!config.empty() && QFileInfo::exists(QString::fromStdString(config))) {
    TIniFile ini(config);
    ReadMenuOptions(ini);
    ReadToolbarStrings(ini);
  }
  ApplyMenuOptions();
  ApplyToolbarOptions(false);
  // Comes after the reading, so that a later Cancel goes back to what the file gave and not to the
  // state at registration.
  TakeInterfaceOptionsAsSaved();
}

// Hides and never shows: an available toolbar that its place keeps hidden is left as it is.
void KeepUnavailableToolbarsHidden()
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    if (record->Toolbar && (!record->ToolbarAvailable || !record->HasAvailableButton()))
      record->Toolbar->Hide();
}

void ReadMenuOptions(TIniFile& ini)
{
  LoadMenuAvailability(ini, false);
}

void WriteMenuOptions(TIniFile& ini)
{
  if (!SaveMenuAvailability(ini)) qWarning("The menu options could not all be written");
}

void SaveToolbarOptions(TIniFile& ini)
{
  bool written = ini.WriteBool(ToolbarOptionsSection, LargeButtonsKey, LargeToolbarButtons);
  // The write stands before the && so that it still runs after an earlier failure; the other way
  // round, one failed key would skip all that follow.
  written = ini.WriteBool(ToolbarOptionsSection, ToolTipsKey, ToolTipsShown()) && written;
  written = SaveToolbarAvailability(ini) && written;
  if (!written) qWarning("The toolbar options could not all be written");
}

void LoadToolbarOptions(const TIniFile& ini)
{
  // Takes the value alone; glyphs and toolbar layout change in SetToolbarButtonSize. A missing key
  // means small buttons, and for the tooltips below it means shown.
  LargeToolbarButtons = ini.ReadBool(ToolbarOptionsSection, LargeButtonsKey, false);
  SetToolTipsShown(ini.ReadBool(ToolbarOptionsSection, ToolTipsKey, true));
  ReadToolbarStrings(ini);
}

void ApplyMenuOptions()
{
  // An opening pop-up leaves its record bound to that one copy, so the records are bound anew
  // before the availability is applied through them.
  BindPopupRecordsToLiveMenus();
  ApplyMenuAvailability();
  for (const char* name : PopupsAppliedAtOnce)
    ApplyPopupAvailability(name);
}

void ApplyToolbarOptions(bool buttonsOnly)
{
  ApplyToolbarAvailability(buttonsOnly);
}

void SetToolbarButtonSize(bool large)
{
  LargeToolbarButtons = large;
  // The glyph size changes before the loop, so that each LayoutToolbar runs with the flag and the
  // glyphs already at the new size.
  SetToolbarGlyphSize(large);
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    if (record->Toolbar) {
      record->Toolbar->LargeButtons = large;
      LayoutToolbar(*record->Toolbar);
    }
}

// Looks at the buttons alone; a toolbar switched off as a whole but with available buttons is not
// touched here, unlike in KeepUnavailableToolbarsHidden.
void HideEmptyToolbars()
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    if (record->Toolbar && !record->HasAvailableButton()) record->Toolbar->Hide();
}

void TakeInterfaceOptionsAsSaved()
{
  // Directly: the framework's own copy of the menus is taken only while their dialog is open.
  for (TAfxOptionsMenuDetails* record : MenuDetailsList()) {
    // The items and the menu's own switch are separate values, and a Cancel needs both.
    record->SavedAvailable = record->Available;
    record->SavedMenuAvailable = record->MenuAvailable;
  }
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    record->SavedAvailable = record->Available;
    record->SavedToolbarAvailable = record->ToolbarAvailable;
  }
}

// Changes the records' current values and leaves the saved ones alone, so a dialog can still go
// back to them after a reset.
void ResetMenuOptions()
{
  for (TAfxOptionsMenuDetails* record : MenuDetailsList())
    record->SetAvailabilityString("");
}

void ResetToolbarOptions()
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    record->SetAvailabilityString("");
}

} // namespace tsx
