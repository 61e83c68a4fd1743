#pragma once
// The interface the user customises: which menus, commands, toolbars and buttons are available,
// the button size and the tooltips, as [Menus] and [Toolbars] of CONFIG.INI and of the user
// settings files keep them, and the two dialogs that change them.
class QMainWindow;

namespace tsx {

class TIniFile;

constexpr const char* LargeButtonsKey = "LargeButtons";
constexpr const char* ToolTipsKey = "ToolTips";

// The window's menus, pop-ups and toolbars registered with the customisation (once per window,
// at its first activation), and the availability of CONFIG.INI read into them and applied.
void InitInterfaceOptions(QMainWindow& window);
void ApplyStoredInterfaceOptions();
// After the toolbar places were read: a toolbar that is unavailable, or has no button to show,
// stays hidden wherever its place says.
void KeepUnavailableToolbarsHidden();

// The two dialogs, without the options password (the user settings ask it once themselves).
void ShowMenuOptionsDialog();
void ShowToolbarOptionsDialog();
// Options > Customize > Menus... and Toolbars...: behind the options password.
void OptionsMenusCommand();
void OptionsToolbarsCommand();

// [Menus]: every registered menu's string.
void ReadMenuOptions(TIniFile& ini);
void WriteMenuOptions(TIniFile& ini);
// [Toolbars]: LargeButtons, ToolTips and every toolbar's string. Loading takes the button size
// and switches the tooltips; the availability it reads is applied with ApplyToolbarOptions.
void SaveToolbarOptions(TIniFile& ini);
void LoadToolbarOptions(const TIniFile& ini);

// The menu availability brought to the live menus and to the pop-ups that do not take it as
// they open.
void ApplyMenuOptions();
// The toolbar availability brought to the live buttons; unless buttonsOnly the toolbars are
// shown or hidden too.
void ApplyToolbarOptions(bool buttonsOnly);
// Every toolbar's glyphs and button size laid out again for the size: the button-size setting
// takes it.
void SetToolbarButtonSize(bool large);
// Each toolbar with no available button loses its shown flag and is hidden.
void HideEmptyToolbars();
// The availability in force becomes what the dialogs start from (their Cancel copy).
void TakeInterfaceOptionsAsSaved();

// Everything available again (nothing applied until the caller applies it).
void ResetMenuOptions();
void ResetToolbarOptions();

} // namespace tsx
