#pragma once
// Which menus and menu commands the user left available: one record per customisable main-menu
// entry or pop-up menu, kept in the settings' [Menus] section as one string each (key: the
// record's name and "Menu"), with a copy for the dialog's Cancel, and applied to the live menus.
// A menu level never begins or ends with a separator, nor shows two together.
#include <QAction>
#include <QMenu>
#include <QPointer>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TIniFile;

constexpr size_t MenuOptionItems = 53;
constexpr size_t MenuOptionNameCapacity = 20;
constexpr size_t MenuOptionCaptionCapacity = 40;
constexpr size_t MenuItemCaptionCapacity = 32;
constexpr const char* MenuOptionsSection = "Menus";
constexpr const char* MenuOptionsKeySuffix = "Menu";
constexpr const char* PopupCaptionSuffix = " (popup)";

class TAfxOptionsMenuDetails
{
public:
  // A main-menu entry (the menu's own action in the menu bar); an empty caption takes the
  // entry's. With addItems every direct item of its menu is added. Joins MenuDetailsList, which
  // owns the record.
  static TAfxOptionsMenuDetails* Create(QAction* menuItem, const std::string& caption,
                                        const std::string& name, bool addItems, bool hideable);
  // A pop-up whose first `count` items the record governs; item 0 is never governed.
  static TAfxOptionsMenuDetails* CreateForPopup(QMenu* popup, const std::string& caption,
                                                const std::string& name, bool addItems,
                                                bool hideable, int16_t count);

  QPointer<QAction> MenuItem;
  QPointer<QMenu> PopupMenu;
  bool IsPopup = false;
  std::string Name;
  std::string Caption;
  std::vector<QPointer<QAction>> Items;
  std::array<bool, MenuOptionItems> Available{};
  std::array<std::string, MenuOptionItems> ItemCaptions;
  std::array<bool, MenuOptionItems> IsSubItem{};
  bool MenuAvailable = true;
  bool Hideable = false;
  std::array<bool, MenuOptionItems> SavedAvailable{};
  bool SavedMenuAvailable = true;
  int16_t PopupItemCount = 0;
  std::string Description;

  // Available as the item is visible now. Items past the fifty-third are left out (with a
  // warning): the strings hold no more.
  void AddItem(QAction* item);
  void AddSubItem(QAction* item);
  // The same for the item with the command number in the record's menu; nothing when none has it.
  void AddItem(int16_t commandId);
  void AddSubItem(int16_t commandId);
  // The menu the record's items belong to: the entry's submenu, or the pop-up.
  QMenu* Menu() const;

  std::string IniKey() const { return Name + MenuOptionsKeySuffix; }
  std::string AvailabilityString() const;
  void SetAvailabilityString(const std::string& text);

  // Reads the dialog's check marks into the records when the dialog is open, then brings the
  // main menus to the records and switches the pop-ups' right-click opening on or off.
  static void ApplyAll();
  // Hides the governed items, shows the available ones, then tidies the separators.
  static void ApplyToPopup(TAfxOptionsMenuDetails& record);
  // Nothing while the pop-up is unavailable.
  static void Popup(int x, int y, TAfxOptionsMenuDetails& record);
  // Only while the menu dialog is open.
  static void BackupAll();
  static void RestoreAll();
  static void FillDialogList();

private:
  TAfxOptionsMenuDetails() = default;
  void Add(QAction* item, bool subItem);
};

const std::vector<TAfxOptionsMenuDetails*>& MenuDetailsList();
extern bool MenusCustomised;

// With readPassword the options password of the same file is read first and made the current
// one.
void LoadMenuAvailability(TIniFile& ini, bool readPassword);
bool SaveMenuAvailability(TIniFile& ini);
void ApplyMenuAvailability();
void BackupMenuDetails();
void RestoreMenuDetails();

// Whether a right click opens the pop-up by itself (off while the pop-up is unavailable); the
// code that opens pop-ups on a right click asks it.
bool PopupOpensOnRightClick(const QMenu& popup);

// Whether the customisation made the item unavailable; code that shows and hides an item by
// itself (a place-holder of an empty list) keeps it hidden then.
bool MenuItemUnavailable(const QAction* item);

// One menu level's separators: none leading, trailing or doubled; hidden items are passed over.
void TidyMenuSeparators(const QList<QAction*>& items);

void ClearMenuDetails();

} // namespace tsx
