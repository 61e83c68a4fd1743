/*
 * Turns the lines of a setting source into a TUserSettingSource and carries it into the menu and
 * toolbar registries. Reading collects the names without checking them; marking compares them with
 * what the registries hold and gives back those that matched nothing. Marking rewrites the
 * availability flags in the records themselves, so the registries must be filled before it runs,
 * and the result stays there for the next reader.
 */
#include "user_setting_source.h"

#include "framework/controls/menu_options.h"
#include "framework/controls/toolbar_options.h"
#include "shell/options/user_setting_list.h"

#include <QAction>
#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace tsx {

namespace {

std::string Trimmed(const std::string& s)
{
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

} // namespace

TUserSettingSource ReadUserSettingSource(const std::string& path)
{
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path + ": cannot be read");
  TUserSettingSource source;
  int number = 0;
  while (!file.atEnd()) {
    // Blank and comment lines count too, so the number in a message matches the file.
    ++number;
    const std::string line = Trimmed(file.readLine().toStdString());
    if (line.empty() || line[0] == ';') continue;
    // Only the first gap splits the line, so a name may hold spaces: "menu  File Tools" gives the
    // word "menu" and the rest "File Tools". Without a gap the word is the whole line and the rest
    // is empty, which fails below.
    const size_t gap = line.find_first_of(" \t");
    const std::string word = line.substr(0, gap);
    const std::string rest = gap == std::string::npos ? "" : Trimmed(line.substr(gap));
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
    };
    if (rest.empty()) fail("'" + word + "' needs a value");
    if (word == "title") {
      if (rest.size() > size_t(UserSettingTitleLength)) fail("the title is too long");
      // A later title line replaces an earlier one, whereas the four kinds of names add up.
      source.Title = rest;
    } else if (word == "description") {
      if (rest.size() > size_t(UserSettingDescriptionLength)) fail("the description is too long");
      source.Description = rest;
    } else if (word == "menu") {
      source.Menus.push_back(rest);
    } else if (word == "item") {
      source.Items.push_back(rest);
    } else if (word == "toolbar") {
      source.Toolbars.push_back(rest);
    } else if (word == "button") {
      source.Buttons.push_back(rest);
    } else {
      fail("'" + word + "' is not understood");
    }
  }
  if (source.Title.empty()) throw std::runtime_error(path + ": no title");
  return source;
}

std::vector<std::string> MarkUserSettingSource(const TUserSettingSource& source)
{
  const auto named = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  std::vector<std::string> found;
  for (TAfxOptionsMenuDetails* record : MenuDetailsList()) {
    record->MenuAvailable = !named(source.Menus, record->Name);
    if (!record->MenuAvailable) {
      found.push_back(record->Name);
      if (!record->Hideable) record->MenuAvailable = true; // reported below as unknown
    }
    for (size_t i = 0; i < record->Items.size() && i < MenuOptionItems; ++i) {
      const QAction* item = record->Items[i];
      const std::string name = item ? item->objectName().toStdString() : std::string();
      // Separators stay available whatever their name. A slot without an action is made
      // unavailable; the empty name it adds to found matches nothing the reader delivers, because
      // a line without a value is refused.
      record->Available[i] = item && (item->isSeparator() || !named(source.Items, name));
      if (!record->Available[i]) found.push_back(name);
    }
  }
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    record->ToolbarAvailable = !named(source.Toolbars, record->Name);
    if (!record->ToolbarAvailable) found.push_back(record->Name);
    for (size_t i = 0; i < record->Items.size() && i < ToolbarOptionItems; ++i) {
      // The button's control name: the listed name is its tooltip, which two buttons may share.
      const TAfxToolbarResource* item = record->Items[i];
      const std::string name =
          item && item->Control ? item->Control->objectName().toStdString() : std::string();
      // A button without a control name cannot be named in the source, so it stays available.
      record->Available[i] = name.empty() || !named(source.Buttons, name);
      if (!record->Available[i]) found.push_back(name);
    }
  }
  std::vector<std::string> unknown;
  for (const std::vector<std::string>* names :
       {&source.Menus, &source.Items, &source.Toolbars, &source.Buttons})
    for (const std::string& name : *names)
      if (!named(found, name)) unknown.push_back(name);
  // A menu that may not be hidden was counted as found: name it all the same.
  for (const TAfxOptionsMenuDetails* record : MenuDetailsList())
    if (!record->Hideable && named(source.Menus, record->Name)) unknown.push_back(record->Name);
  return unknown;
}

} // namespace tsx
