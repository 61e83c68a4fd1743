#pragma once
// The templates: ordinary document files with the extension ".zqt" in the Template folder beside
// the program. The list holds what the last scan found, by title ignoring case; only each file's
// summary is read, never its document.
#include <string>
#include <vector>

namespace tsx {

constexpr const char* TemplateFolderName = "Template";
constexpr const char* TemplateExtension = ".zqt";

struct TTemplateItem
{
  std::string FileName;    // the whole path, never cut
  std::string Title;       // at most 80 characters
  std::string Description; // at most 255 characters
};

// The list of the last scan, sorted by title ignoring case.
std::vector<TTemplateItem>& TemplateList();

// The Template folder in the program folder, found without regard to case.
std::string TemplateFolder();
// The file of that name in the Template folder, found without regard to case; a name not there
// yet is joined to the folder as written.
std::string TemplateFilePath(const std::string& name);

// Clears the list, reads every "*.zqt" of the Template folder with ReadTemplateItem and sorts it.
void ScanTemplates();
// Adds the file's item and answers true. A damaged file is left out, and the user is offered to
// delete it; a file that cannot be read at all is left out with its name given, and kept.
bool ReadTemplateItem(const std::string& path);

} // namespace tsx
