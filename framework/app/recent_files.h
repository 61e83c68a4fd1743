#pragma once
// The recent-file list of the File menu: four entries, most recent first, kept in the user INI in
// the section named after the application title. The menu items are widgets; the main window
// installs a handler that shows the captions, and the framework keeps the list.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tsx {

constexpr int MaxRecentFiles = 4;

// Entries 0 to RecentCount - 1 are in use. Full paths, never cut to a length.
extern std::array<std::string, MaxRecentFiles> RecentFiles;
extern int16_t RecentCount;

// Called after every change with the captions of the items that show, item 1 first (as many as
// RecentCount); the separator after them shows once there is any. Item n opens RecentFiles[n - 1]
// through TAfx::RecentFileClick (n - 1).
using TRecentMenuHandler = std::function<void(const std::vector<std::string>& captions)>;
// Returns the previous handler.
TRecentMenuHandler SetRecentMenuHandler(TRecentMenuHandler handler);

// Called once by the main window when its File menu has the items: empties the list, marks the
// menu built and loads the list from the user INI. Until then the list records nothing.
void BuildRecentFileMenu();
// Keys "RecentFile4" to "RecentFile1" in that order, so that number 1 ends on top.
void LoadRecentFiles();
// All four keys, empty entries included; nothing when the user INI cannot be written.
void SaveRecentFiles();
// Puts the name on top; a name already listed (compared exactly) moves up, the fifth drops off.
void AddRecentFile(const std::string& fileName);
// "&" + number + " " + the name shortened to two folder levels, its own "&" doubled.
std::string RecentFileCaption(const std::string& fileName, int number);

} // namespace tsx
