/*
 * Holds, for each customisable toolbar, a record of which items are available, and carries these
 * flags between the settings file, a backup copy and the live toolbars. Loading, restoring and the
 * setters change only the records; ApplyAll then pushes them into the item registry, lays the
 * toolbars out and, if asked, shows or hides them. Flags are matched to items by position, so the
 * order of a record's Items must stay as it was when the flags were set.
 */
#include "framework/controls/toolbar_options.h"

#include "framework/app/availability_text.h"
#include "platform/ini_file.h"

#include <QAction>
#include <QtGlobal>

namespace tsx {

bool ToolbarsCustomised = true;

namespace {

struct TRecords
{
  std::vector<std::unique_ptr<TAfxOptionsToolbarDetails>> owned;
  std::vector<TAfxOptionsToolbarDetails*> list;
};

TRecords& Records()
{
  static TRecords r;
  return r;
}

bool IsButton(const TAfxToolbarResource* item)
{
  return item && item->Control && !item->Control->isSeparator();
}

} // namespace

TAfxOptionsToolbarDetails* TAfxOptionsToolbarDetails::Create(TAfxToolbar& toolbar,
                                                             const std::string& name)
{
  // The constructor is private, which puts std::make_unique out of reach.
  std::unique_ptr<TAfxOptionsToolbarDetails> record(new TAfxOptionsToolbarDetails);
  record->Toolbar = &toolbar;
  record->Name = name.substr(0, ToolbarOptionNameCapacity);
  record->ToolbarAvailable = true;
  // Takes the items as they stand now; one added to the toolbar later needs an AddButton call on
  // the record as well.
  for (TAfxToolbarResource* item : toolbar.Items)
    record->AddButton(item);
  TRecords& r = Records();
  r.list.push_back(record.get());
  r.owned.push_back(std::move(record));
  return r.list.back();
}

void TAfxOptionsToolbarDetails::AddButton(TAfxToolbarResource* item)
{
  if (Items.size() >= ToolbarOptionItems) {
    qWarning("Toolbar %s: more than %zu items cannot be customised", Name.c_str(),
             ToolbarOptionItems);
    return;
  }
  // The size before the append is the index of the new item.
  Available[Items.size()] = SavedAvailable[Items.size()] = true;
  Items.push_back(item);
}

bool TAfxOptionsToolbarDetails::HasAvailableButton() const
{
  // Separators have an Available flag too, and it starts true, so they must be passed over or a
  // toolbar of nothing but separators would count as usable.
  for (size_t i = 0; i < Items.size(); ++i)
    if (IsButton(Items[i]) && Available[i]) return true;
  return false;
}

std::string TAfxOptionsToolbarDetails::AvailabilityString() const
{
  // Only the slots in use are written, not the whole array of 32.
  return AvailabilityText(true, ToolbarAvailable,
                          std::vector<bool>(Available.begin(), Available.begin() + Items.size()));
}

void TAfxOptionsToolbarDetails::SetAvailabilityString(const std::string& text)
{
  // Gives the reader one flag per item, in the order of Items, so that it can tell separators from
  // buttons.
  std::vector<bool> separators;
  for (const TAfxToolbarResource* item : Items)
    separators.push_back(item && item->Control && item->Control->isSeparator());
  const TAvailability read = ReadAvailabilityText(text, true, Items.size(), separators);
  ToolbarAvailable = read.Whole;
  for (size_t i = 0; i < Items.size(); ++i)
    Available[i] = read.Items[i];
}

void TAfxOptionsToolbarDetails::ApplyAll(bool layoutOnly)
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    // Separators get no flag of their own here, as LayoutToolbar shows or hides them by their
    // neighbours.
    for (size_t i = 0; i < record->Items.size(); ++i)
      if (IsButton(record->Items[i]))
        SetToolbarItemVisible(record->Items[i]->CommandId, record->Available[i]);
    if (record->Toolbar) LayoutToolbar(*record->Toolbar);
  }
  if (layoutOnly) return;
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    if (!record->Toolbar) continue;
    // Set before Show, since the cell width and height follow this flag.
    record->Toolbar->LargeButtons = LargeToolbarButtons;
    if (record->ToolbarAvailable && record->HasAvailableButton())
      record->Toolbar->Show();
    else
      record->Toolbar->Hide();
  }
}

void TAfxOptionsToolbarDetails::BackupAll()
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    record->SavedAvailable = record->Available;
    record->SavedToolbarAvailable = record->ToolbarAvailable;
  }
  FillDialogList();
}

void TAfxOptionsToolbarDetails::RestoreAll()
{
  // Only the records go back; the live toolbars follow with the next ApplyAll.
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    record->Available = record->SavedAvailable;
    record->ToolbarAvailable = record->SavedToolbarAvailable;
  }
  FillDialogList();
}

const std::vector<TAfxOptionsToolbarDetails*>& ToolbarDetailsList()
{
  return Records().list;
}

void LoadToolbarAvailability(const TIniFile& ini)
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    record->SetAvailabilityString(ini.ReadString(ToolbarOptionsSection, record->Name, ""));
}

bool SaveToolbarAvailability(TIniFile& ini)
{
  bool written = true;
  // The write stands to the left of the && so that it runs for every record. With the operands
  // swapped, the first refusal would skip all the records after it.
  for (const TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    written = ini.WriteString(ToolbarOptionsSection, record->Name, record->AvailabilityString()) &&
              written;
  return written;
}

void ApplyToolbarAvailability(bool layoutOnly)
{
  if (ToolbarsCustomised) TAfxOptionsToolbarDetails::ApplyAll(layoutOnly);
}

void BackupToolbarDetails()
{
  TAfxOptionsToolbarDetails::BackupAll();
}

void RestoreToolbarDetails()
{
  TAfxOptionsToolbarDetails::RestoreAll();
}

void ClearToolbarDetails()
{
  // The list goes first because its pointers lead into the owned records. The toolbars themselves
  // are not touched.
  Records().list.clear();
  Records().owned.clear();
}

} // namespace tsx
