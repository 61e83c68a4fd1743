#pragma once
// The readable source of a user setting that ships (data/options/*.txt): its title, its
// description and the menus, commands, toolbars and buttons it leaves out, by the names the
// customisation registries know them by. The build marks those unavailable in the live
// registries and writes the setting with the program's own writer.
#include <string>
#include <vector>

namespace tsx {

struct TUserSettingSource
{
  std::string Title, Description;    // in the document's character set
  std::vector<std::string> Menus;    // records of the menu registry, by name
  std::vector<std::string> Items;    // menu items, by their item name
  std::vector<std::string> Toolbars; // records of the toolbar registry, by name
  std::vector<std::string> Buttons;  // toolbar buttons, by their control name
};

// Throws std::runtime_error naming the line for a line it does not understand, a missing title
// or a text past its limit.
TUserSettingSource ReadUserSettingSource(const std::string& path);

// Makes unavailable in the registries what the source names, and nothing else (everything else
// is made available first). Answers the names no registry knows, and a menu that may not be
// hidden.
std::vector<std::string> MarkUserSettingSource(const TUserSettingSource& source);

} // namespace tsx
