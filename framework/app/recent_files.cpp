/*
 * Keeps the recent-file list in memory, mirrors it in the user INI and hands fresh captions to the
 * menu handler. Loading goes through the same insertion as opening a file, so duplicates and order
 * are treated alike. BuildRecentFileMenu must come first, since insertion is ignored until it has
 * run.
 */
#include "framework/app/recent_files.h"

#include "framework/app/afx_app.h"
#include "framework/app/ini_locations.h"
#include "framework/app/menu_text.h"
#include "framework/app/path_utils.h"
#include "platform/ini_file.h"

#include <utility>

namespace tsx {

std::array<std::string, MaxRecentFiles> RecentFiles;
int16_t RecentCount = 0;

namespace {
TRecentMenuHandler& MenuHandler()
{
  static TRecentMenuHandler h;
  return h;
}

std::string KeyName(int number)
{
  return "RecentFile" + std::to_string(number);
}

void ShowMenu()
{
  if (!MenuHandler()) return;
  std::vector<std::string> captions;
  for (int i = 0; i < RecentCount; ++i)
    captions.push_back(RecentFileCaption(RecentFiles[i], i + 1));
  MenuHandler()(captions);
}
} // namespace

TRecentMenuHandler SetRecentMenuHandler(TRecentMenuHandler handler)
{
  std::swap(MenuHandler(), handler);
  return handler;
}

void BuildRecentFileMenu()
{
  RecentFiles = {};
  RecentCount = 0;
  // Must precede the load, because AddRecentFile returns early while this is false. The menu is
  // shown before loading so that an INI without entries still clears old captions.
  AfxApp.RecentMenuBuilt = true;
  ShowMenu();
  LoadRecentFiles();
}

void LoadRecentFiles()
{
  const TIniFile ini(UserIniPath());
  for (int n = MaxRecentFiles; n >= 1; --n) {
    const std::string name = ini.ReadString(AppTitleSection, KeyName(n), "");
    if (!name.empty()) AddRecentFile(name);
  }
}

void SaveRecentFiles()
{
  if (!CanWriteUserIni()) return;
  TIniFile ini(UserIniPath());
  // Unused entries are empty texts, so writing them too replaces names left from a longer list.
  for (int n = 1; n <= MaxRecentFiles; ++n)
    ini.WriteString(AppTitleSection, KeyName(n), RecentFiles[n - 1]);
}

void AddRecentFile(const std::string& fileName)
{
  if (!AfxApp.RecentMenuBuilt || fileName.empty()) return;
  int k = 0;
  while (k < RecentCount && RecentFiles[k] != fileName)
    ++k;
  if (k == RecentCount) {
    // Not listed: a full list drops its last entry.
    if (RecentCount < MaxRecentFiles) ++RecentCount;
    k = RecentCount - 1;
  }
  // Entries above position k move down one. With A, B, C, D, adding C finds k = 2 and gives C, A,
  // B, D; adding E takes k = 3 and gives E, A, B, C.
  for (int i = k; i > 0; --i)
    RecentFiles[i] = std::move(RecentFiles[i - 1]);
  RecentFiles[0] = fileName;
  ShowMenu();
}

std::string RecentFileCaption(const std::string& fileName, int number)
{
  return "&" + std::to_string(number) + " " + DoubleAmpersands(ShortenPath(fileName, 2));
}

} // namespace tsx
