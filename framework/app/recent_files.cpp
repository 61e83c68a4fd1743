#include "framework/app/recent_files.h"

#include <algorithm>

namespace tsx {

namespace {
std::vector<std::string>& List()
{
  static std::vector<std::string> list;
  return list;
}
} // namespace

void AddToRecentFiles(const std::string& path)
{
  auto& l = List();
  std::erase(l, path);
  l.insert(l.begin(), path);
  if (l.size() > MaxRecentFiles) l.resize(MaxRecentFiles);
}

const std::vector<std::string>& RecentFiles() { return List(); }
void SetRecentFiles(std::vector<std::string> files)
{
  if (files.size() > MaxRecentFiles) files.resize(MaxRecentFiles);
  List() = std::move(files);
}

} // namespace tsx
