#pragma once
// A user setting written from the interface in force, and applied to the main window: menus and
// toolbars as the setting has them available, the button size, the tooltips and the toolbars'
// places; on request it also becomes the interface CONFIG.INI starts with.
#include "shell/options/user_setting_list.h"

#include <string>

namespace tsx {

// Writes [Export] (ID, title, description), [Menus], [Toolbars] and the toolbar positions of the
// interface in force into the file, then scans the folder again. The new file is complete before
// it replaces one of that name: answers false, after telling the user, when it could not be
// written, and the earlier file is then as it was.
bool SaveUserSetting(const std::string& title, const std::string& description,
                     const std::string& path);

// Applies the setting to the main window, leaving the options password as it is; with
// makeDefault also writes [Menus], [Toolbars] and the toolbar positions to CONFIG.INI (when it
// passes its write test). Answers false, after telling the user the file's name, when the file
// can no longer be read as a user setting: the interface then stays as it was.
bool ApplyUserSetting(const TOptionsItem& item, bool makeDefault);

} // namespace tsx
