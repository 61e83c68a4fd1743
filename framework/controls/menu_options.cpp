/*
 * Keeps a record per customisable menu, with a flag for each item and one for the whole menu, and
 * carries these flags between the settings file, the options dialog and the live menus. Records
 * need their items before LoadMenuAvailability runs, because each string is read for the number of
 * items present. ApplyAll then sets the main menus, while a pop-up's items are set by ApplyToPopup
 * just before Popup shows it. BackupAll and RestoreAll copy the flags to and from a saved set. The
 * records sit in one process-wide store until ClearMenuDetails empties it.
 */
#include "framework/controls/menu_options.h"

#include "framework/app/afx_hook.h"
#include "framework/app/availability_text.h"
#include "framework/app/interface_setup.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/options_password.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_option_list_box.h"
#include "framework/controls/menu_commands.h"
#include "framework/controls/options_dialog_support.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QtGlobal>

namespace tsx {

bool MenusCustomised = true;

namespace {

constexpr const char* RightClickProperty = "tsxOpensOnRightClick";
// Set on an action when ApplyAll hides it and cleared when ApplyAll shows it again, which tells
// this hiding apart from hiding done by other code.
constexpr const char* HiddenByCustomisationProperty = "tsxHiddenByCustomisation";

// Ownership and order are kept apart: owned frees the records, while list is the plain-pointer
// view that MenuDetailsList hands out. Both are filled in Adopt and emptied in ClearMenuDetails.
struct TRecords
{
  std::vector<std::unique_ptr<TAfxOptionsMenuDetails>> owned;
  std::vector<TAfxOptionsMenuDetails*> list;
};

TRecords& Records()
{
  static TRecords r;
  return r;
}

TAfxOptionsMenuDetails* Adopt(std::unique_ptr<TAfxOptionsMenuDetails> record)
{
  TRecords& r = Records();
  r.list.push_back(record.get());
  r.owned.push_back(std::move(record));
  return r.list.back();
}

bool IsMenuSeparator(const QAction* item)
{
  return item->isSeparator() || item->text() == "-";
}

// A level and, for each of its items that opens a submenu, that submenu's level.
void TidyWithSubmenus(const QList<QAction*>& items)
{
  TidyMenuSeparators(items);
  for (QAction* item : items)
    if (item->menu()) TidyMenuSeparators(item->menu()->actions());
}

} // namespace

TAfxOptionsMenuDetails* TAfxOptionsMenuDetails::Create(QAction* menuItem,
                                                       const std::string& caption,
                                                       const std::string& name, bool addItems,
                                                       bool hideable)
{
  // The constructor is private, so std::make_unique cannot reach it and the record is created with
  // new here.
  std::unique_ptr<TAfxOptionsMenuDetails> record(new TAfxOptionsMenuDetails);
  record->IsPopup = false;
  record->MenuItem = menuItem;
  record->Name = name.substr(0, MenuOptionNameCapacity);
  const std::string own = menuItem ? QStringToString(menuItem->text()) : std::string();
  record->Caption = (caption.empty() ? own : caption).substr(0, MenuOptionCaptionCapacity);
  record->MenuAvailable = record->SavedMenuAvailable = menuItem && menuItem->isVisible();
  record->Hideable = hideable;
  // Menu() depends on IsPopup and MenuItem, so the items can be added only after both are set.
  // Separators are added like other items and take up places in the record.
  if (addItems && record->Menu())
    for (QAction* item : record->Menu()->actions())
      record->AddItem(item);
  return Adopt(std::move(record));
}

TAfxOptionsMenuDetails* TAfxOptionsMenuDetails::CreateForPopup(QMenu* popup,
                                                               const std::string& caption,
                                                               const std::string& name,
                                                               bool addItems, bool hideable,
                                                               int16_t count)
{
  std::unique_ptr<TAfxOptionsMenuDetails> record(new TAfxOptionsMenuDetails);
  record->IsPopup = true;
  record->PopupMenu = popup;
  record->Name = name.substr(0, MenuOptionNameCapacity);
  record->Caption = (caption + PopupCaptionSuffix).substr(0, MenuOptionCaptionCapacity);
  record->MenuAvailable = true;
  record->Hideable = hideable;
  record->PopupItemCount = count;
  if (addItems && popup) {
    const QList<QAction*> items = popup->actions();
    // Starts at 1 because the first item is never governed. With a count of 5 and only four
    // actions in the menu, items 1, 2 and 3 are added.
    for (qsizetype i = 1; i < count && i < items.size(); ++i)
      record->AddItem(items[i]);
  }
  return Adopt(std::move(record));
}

QMenu* TAfxOptionsMenuDetails::Menu() const
{
  if (IsPopup) return PopupMenu.data();
  return MenuItem ? MenuItem->menu() : nullptr;
}

void TAfxOptionsMenuDetails::Add(QAction* item, bool subItem)
{
  if (!item) return;
  // The flags and captions are fixed arrays indexed by position in Items, so this check also keeps
  // the writes below in bounds: the last usable index is 52.
  if (Items.size() >= MenuOptionItems) {
    qWarning("Menu %s: more than %zu items cannot be customised", Name.c_str(), MenuOptionItems);
    return;
  }
  const size_t i = Items.size();
  // Until a dialog takes its copy, Cancel goes back to the state at registration.
  Available[i] = SavedAvailable[i] = item->isVisible();
  // A separator is listed as the "-" that stands for it; a shortcut the menu shows after a tab
  // is not part of the caption.
  ItemCaptions[i] =
      IsMenuSeparator(item)
          ? std::string("-")
          : QStringToString(item->text().section(QLatin1Char('\t'), 0, 0))
                .substr(0, MenuItemCaptionCapacity);
  IsSubItem[i] = subItem;
  // Items grows last, since its size before the push is the index used for the parallel arrays
  // above.
  Items.emplace_back(item);
}

void TAfxOptionsMenuDetails::AddItem(QAction* item)
{
  Add(item, false);
}

void TAfxOptionsMenuDetails::AddSubItem(QAction* item)
{
  Add(item, true);
}

void TAfxOptionsMenuDetails::AddItem(int16_t commandId)
{
  if (QMenu* menu = Menu()) Add(FindMenuCommand(*menu, commandId), false);
}

void TAfxOptionsMenuDetails::AddSubItem(int16_t commandId)
{
  if (QMenu* menu = Menu()) Add(FindMenuCommand(*menu, commandId), true);
}

std::string TAfxOptionsMenuDetails::AvailabilityString() const
{
  // Only the flags of items really present are passed on, so a record with four items writes four
  // flags and not all 53.
  return AvailabilityText(Hideable, MenuAvailable,
                          std::vector<bool>(Available.begin(), Available.begin() + Items.size()));
}

void TAfxOptionsMenuDetails::SetAvailabilityString(const std::string& text)
{
  const TAvailability read = ReadAvailabilityText(text, Hideable, Items.size());
  // A menu that may not be hidden stays available whatever the stored text says about the whole
  // menu.
  MenuAvailable = Hideable ? read.Whole : true;
  for (size_t i = 0; i < Items.size(); ++i)
    Available[i] = read.Items[i];
}

void TAfxOptionsMenuDetails::ApplyAll()
{
  // The dialog's check marks are read only while the dialog is up: before the main window was
  // first activated, or once the dialog is gone, there are none.
  TAfxOptionListBox* list = MenuOptionsDialogList();
  if (!InterfaceSetup && list && ApplicationHook().IsMenuOptionsDialogOpen()) {
    const std::vector<TAfxOptionsMenuDetails*>& records = MenuDetailsList();
    // Rows and records are matched by position, so the dialog's list has to keep the order of
    // MenuDetailsList. The double bound copes with a list shorter or longer than the records.
    for (size_t row = 0; row < records.size() && int(row) < list->count(); ++row)
      records[row]->MenuAvailable = list->Checked(int(row));
  }

  bool changed = false;
  const std::vector<TAfxOptionsMenuDetails*>& records = MenuDetailsList();
  // Going backwards gives the earlier record the last word when two records hold the same action.
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    TAfxOptionsMenuDetails& record = **it;
    if (record.IsPopup) {
      // A pop-up only gets its right-click switch here; its items wait until it is about to open.
      if (record.PopupMenu) record.PopupMenu->setProperty(RightClickProperty, record.MenuAvailable);
      continue;
    }
    for (size_t i = 0; i < record.Items.size(); ++i) {
      QAction* item = record.Items[i];
      if (!item) continue;
      // Only what the customisation hid comes back: an item its own code hides (a list's
      // place-holder) stays as that code left it.
      if (!record.Available[i] && item->isVisible()) {
        item->setVisible(false);
        item->setProperty(HiddenByCustomisationProperty, true);
        changed = true;
      } else if (record.Available[i] && !item->isVisible() &&
                 item->property(HiddenByCustomisationProperty).toBool()) {
        item->setVisible(true);
        item->setProperty(HiddenByCustomisationProperty, false);
        changed = true;
      }
    }
    // An entry that is not hideable is never touched, even when a dialog check mark has changed
    // its MenuAvailable flag.
    if (record.MenuItem && record.Hideable &&
        record.MenuItem->isVisible() != record.MenuAvailable) {
      record.MenuItem->setVisible(record.MenuAvailable);
      changed = true;
    }
    // Runs after the items are set, because whether a separator is needed depends on which of its
    // neighbours are visible.
    if (QMenu* menu = record.Menu()) TidyWithSubmenus(menu->actions());
  }

  // The frame's menu is refreshed only when an item or entry changed while a document window is
  // maximised, and the client area stays frozen meanwhile. MenusChanged below is called in every
  // case.
  if (changed && ActiveDocumentWindowMaximised()) {
    BeginMdiClientFreeze();
    RefreshMdiFrameMenu();
    EndMdiClientFreeze();
  }
  ApplicationHook().MenusChanged();
}

void TAfxOptionsMenuDetails::ApplyToPopup(TAfxOptionsMenuDetails& record)
{
  QMenu* popup = record.PopupMenu;
  if (!popup) return;
  const QList<QAction*> all = popup->actions();
  // Clamps the count to the actions present and a negative count to 0. With a count of 5 and eight
  // actions, items 1 to 4 are hidden below, while 0 and 5 to 7 keep their state.
  const qsizetype governed =
      std::min<qsizetype>(std::max<int>(record.PopupItemCount, 0), all.size());
  for (qsizetype i = 1; i < governed; ++i)
    all[i]->setVisible(false);
  // Everything governed was hidden first, so an ordinary item in that range that no record entry
  // shows stays hidden.
  for (size_t i = 0; i < record.Items.size(); ++i)
    if (QAction* item = record.Items[i]) item->setVisible(record.Available[i]);
  TidyWithSubmenus(all.mid(0, governed));
}

void TAfxOptionsMenuDetails::Popup(int x, int y, TAfxOptionsMenuDetails& record)
{
  if (!record.MenuAvailable || !record.PopupMenu) return;
  {
    // The inner block ends the wait cursor's scope before the pop-up appears.
    TWaitCursorScope wait;
    ApplyToPopup(record);
  }
  record.PopupMenu->popup(QPoint(x, y));
}

void TAfxOptionsMenuDetails::BackupAll()
{
  if (!ApplicationHook().IsMenuOptionsDialogOpen()) return;
  for (TAfxOptionsMenuDetails* record : MenuDetailsList()) {
    record->SavedAvailable = record->Available;
    record->SavedMenuAvailable = record->MenuAvailable;
  }
}

// Changes the records first and fills the dialog's list afterwards, so that the list is built from
// the restored flags. The loop itself leaves the live menus alone; ApplyAll carries flags to the
// main menus.
void TAfxOptionsMenuDetails::RestoreAll()
{
  for (TAfxOptionsMenuDetails* record : MenuDetailsList()) {
    record->Available = record->SavedAvailable;
    record->MenuAvailable = record->SavedMenuAvailable;
  }
  FillDialogList();
}

const std::vector<TAfxOptionsMenuDetails*>& MenuDetailsList()
{
  return Records().list;
}

void LoadMenuAvailability(TIniFile& ini, bool readPassword)
{
  if (readPassword) LoadOptionsPassword(ini);
  for (TAfxOptionsMenuDetails* record : MenuDetailsList())
    record->SetAvailabilityString(ini.ReadString(MenuOptionsSection, record->IniKey(), ""));
}

bool SaveMenuAvailability(TIniFile& ini)
{
  bool written = true;
  // WriteString stands before && written so that it runs for every record. With the operands the
  // other way round, one failure would skip all the records after it.
  for (const TAfxOptionsMenuDetails* record : MenuDetailsList())
    written = ini.WriteString(MenuOptionsSection, record->IniKey(), record->AvailabilityString()) &&
              written;
  return written;
}

void ApplyMenuAvailability()
{
  if (MenusCustomised) TAfxOptionsMenuDetails::ApplyAll();
}

void BackupMenuDetails()
{
  TAfxOptionsMenuDetails::BackupAll();
}

void RestoreMenuDetails()
{
  TAfxOptionsMenuDetails::RestoreAll();
}

bool PopupOpensOnRightClick(const QMenu& popup)
{
  const QVariant v = popup.property(RightClickProperty);
  // A pop-up that ApplyAll has not reached carries no property and counts as opening on a right
  // click.
  return !v.isValid() || v.toBool();
}

bool MenuItemUnavailable(const QAction* item)
{
  if (!item) return false;
  for (const TAfxOptionsMenuDetails* record : MenuDetailsList())
    for (size_t i = 0; i < record->Items.size(); ++i)
      if (record->Items[i] == item) return !record->Available[i];
  return false;
}

// Works in two passes. Starting as if after a separator hides a leading one, and each further
// separator shows only if a visible item came since the last. For separator, A, separator, hidden
// B, separator, C, separator, the first pass leaves A, separator, C, separator, and the second
// hides the last. One hide is enough there, because two visible separators can no longer be
// neighbours.
void TidyMenuSeparators(const QList<QAction*>& items)
{
  bool afterSeparator = true;
  for (QAction* item : items) {
    if (IsMenuSeparator(item)) {
      item->setVisible(!afterSeparator);
      afterSeparator = true;
    } else if (item->isVisible()) {
      afterSeparator = false;
    }
  }
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!(*it)->isVisible()) continue;
    if (IsMenuSeparator(*it)) (*it)->setVisible(false);
    break;
  }
}

// Destroys the records, so pointers obtained from Create or MenuDetailsList must not be used
// afterwards.
void ClearMenuDetails()
{
  Records().list.clear();
  Records().owned.clear();
}

} // namespace tsx
