#pragma once
// What the two customisation dialogs' lists do: the framework fills the list of toolbars (menus)
// and the list of the selected one's buttons (commands), draws the button and command rows,
// turns clicks on their check boxes into changes of the availability records, refuses to make a
// toolbar without buttons available, and hands each clicked entry's description to the
// application through the hook. The dialogs themselves are the application's.
#include <QObject>

#include <string>

class QListWidget;

namespace tsx {

class TAfxListBox;
class TAfxOptionListBox;
class TAfxOptionsMenuDetails;
class TAfxOptionsToolbarDetails;

constexpr const char* EmptyToolbarRefusal =
    "This toolbar cannot be made available. No buttons have been selected.";
// Row heights the dialogs start from (at 96 pixels per inch).
constexpr int ToolbarButtonRowHeight = 24;
constexpr int MenuCommandRowHeight = 17;
constexpr const char* SubmenuSuffix = " (submenu)";

// The one object the dialogs' list handlers belong to.
class TAfxOptionsDlgSupport : public QObject
{
public:
  // The last press in a button or command list was a left press on a row's check box.
  bool CheckClick = false;

  void ToolbarListClick();
  void ButtonListMouseDown(int x);
  void ButtonListClick(int row);
  void MenuListClick();
  void MenuItemListMouseDown(int x, int row);
  void MenuItemListClick(int row);
  // A row chosen with the keyboard shows what a click shows, without toggling anything.
  void RowChosen(QListWidget* list, int row);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool mousePressing_ = false;
};

TAfxOptionsDlgSupport& OptionsDlgSupport();

extern TAfxOptionsToolbarDetails* CurrentToolbarDetails;
extern TAfxOptionsMenuDetails* CurrentMenuDetails;

// The lists of the dialog that installed the handlers; nil before that and once it is gone.
TAfxOptionListBox* ToolbarOptionsDialogList();
TAfxListBox* ToolbarButtonDialogList();
TAfxOptionListBox* MenuOptionsDialogList();
TAfxListBox* MenuCommandDialogList();

void SelectToolbarDetails(int index);
void ShowToolbarButtons(TAfxOptionsToolbarDetails* record);
void SelectMenuDetails(int index);
void ShowMenuItems(TAfxOptionsMenuDetails* record);

// Called by the dialogs when they are shown. The button list draws its rows (each as high as
// the list's row height); the toolbar list gets no locked row. The command list draws its rows;
// the application locks the menu list's first row itself.
void InstallToolbarOptionsHandlers(TAfxOptionListBox* toolbarList, TAfxListBox* buttonList);
void InstallMenuOptionsHandlers(TAfxOptionListBox* menuList, TAfxListBox* commandList);
// The row height of a button or command list (the dialogs scale it with the screen).
void SetOptionsRowHeight(TAfxListBox& list, int height);

// Empty record lists, no current records, both customised flags set; runs at program start.
void InitOptionsUnit();

} // namespace tsx
