#pragma once
// The recent-file list, most recent first. The main window's File menu shows it; the user INI
// keeps it between sessions.
#include <string>
#include <vector>

namespace tsx {

constexpr size_t MaxRecentFiles = 4;

void AddToRecentFiles(const std::string& path);
const std::vector<std::string>& RecentFiles();
void SetRecentFiles(std::vector<std::string> files);

} // namespace tsx
