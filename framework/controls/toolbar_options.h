#pragma once
// Which toolbars and toolbar buttons the user left available: one record per customisable
// toolbar, kept in the settings' [Toolbars] section as one string each, with a copy for the
// dialog's Cancel, and applied to the live toolbars through the toolbar-item registry.
#include "framework/controls/toolbar_items.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TIniFile;

constexpr size_t ToolbarOptionItems = 32;
constexpr size_t ToolbarOptionNameCapacity = 20;
constexpr size_t OptionDescriptionCapacity = 255;
constexpr const char* ToolbarOptionsSection = "Toolbars";

class TAfxOptionsToolbarDetails
{
public:
  // Takes the toolbar's items (separators included, all available) and joins
  // ToolbarDetailsList, which owns the record.
  static TAfxOptionsToolbarDetails* Create(TAfxToolbar& toolbar, const std::string& name);

  TAfxToolbar* Toolbar = nullptr;
  std::vector<TAfxToolbarResource*> Items;
  std::array<bool, ToolbarOptionItems> Available{};
  bool ToolbarAvailable = true;
  std::string Name;
  std::array<bool, ToolbarOptionItems> SavedAvailable{};
  bool SavedToolbarAvailable = true;
  std::string Description;

  // Items past the thirty-second are left out (with a warning): the strings hold no more.
  void AddButton(TAfxToolbarResource* item);
  // Some button (not a separator, with a control) is available.
  bool HasAvailableButton() const;
  // The [Toolbars] string and its reading.
  std::string AvailabilityString() const;
  void SetAvailabilityString(const std::string& text);

  // Every record's buttons to the registry and the toolbars laid out; unless layoutOnly, each
  // toolbar shown when it is available and has an available button, else hidden.
  static void ApplyAll(bool layoutOnly);
  static void BackupAll();
  static void RestoreAll();
  // The open toolbar dialog's list refilled; nothing while no dialog is open.
  static void FillDialogList();

private:
  TAfxOptionsToolbarDetails() = default;
};

// In creation order, which is the dialog's order.
const std::vector<TAfxOptionsToolbarDetails*>& ToolbarDetailsList();
// Set from start-up; ApplyToolbarAvailability acts only while it is set.
extern bool ToolbarsCustomised;

void LoadToolbarAvailability(const TIniFile& ini);
// False when the file refused a string.
bool SaveToolbarAvailability(TIniFile& ini);
void ApplyToolbarAvailability(bool layoutOnly);
void BackupToolbarDetails();
void RestoreToolbarDetails();

// Drops every record; part of the unit's start.
void ClearToolbarDetails();

} // namespace tsx
