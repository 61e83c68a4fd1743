#pragma once
// The user settings: named snapshots of the interface (which menus, commands, toolbars and
// buttons are available, the button size, the tooltips and where the toolbars sit), each an INI
// file with the extension ".zqo" in the Options folder beside the program. The list holds what
// the last scan found, by title ignoring case; a scan reads only each file's [Export] section.
#include <string>
#include <vector>

namespace tsx {

constexpr const char* OptionsFolderName = "Options";
constexpr const char* UserSettingExtension = ".zqo";
constexpr const char* UserSettingSection = "Export";
// The [Export] ID of a user setting; a file with any other is no user setting.
constexpr const char* UserSettingId = "Export/Tessarix/Options/2.00";
constexpr const char* UntitledUserSetting = "(Untitled)";
constexpr int UserSettingNameLength = 8;   // characters of a setting's file name
constexpr int UserSettingTitleLength = 40; // characters
constexpr int UserSettingDescriptionLength = 200;

struct TOptionsItem
{
  std::string FileName;    // the whole path, never cut
  std::string Title;       // at most 40 characters; "(Untitled)" for an empty one
  std::string Description; // at most 200 characters
};

// The list of the last scan, sorted by title ignoring case.
std::vector<TOptionsItem>& UserSettingList();

// The Options folder in the program folder, found without regard to case.
std::string OptionsFolder();
// The file of that name in the Options folder, found without regard to case; a name not there
// yet is joined to the folder as written.
std::string OptionsFilePath(const std::string& name);

// Clears the list, reads every "*.zqo" of the Options folder with ReadUserSettingItem and sorts
// it.
void ScanUserSettings();
// Adds the file's item and answers true when its ID is the user settings' one. A file of another
// ID (or none) is left out silently; a file that cannot be read at all is left out with its name
// given to the user.
bool ReadUserSettingItem(const std::string& path);

// Whether the file can still be read as a user setting; when it cannot, the user is told its name
// (and nothing of it should be applied).
bool CheckUserSettingReadable(const std::string& path);

} // namespace tsx
