#pragma once
// The program's help: the HELP folder of the program folder, its pages and the index that says
// which page each help context number opens. Every path it answers lies inside the folder, so
// neither a context number nor a link can reach another file.
#include <QString>

#include <cstdint>
#include <map>

namespace tsx {

constexpr const char* HelpFolderName = "HELP";
constexpr const char* HelpTopicIndexName = "TOPICS.INI";
constexpr const char* HelpTopicSection = "Topics";
constexpr const char* HelpContentsPageName = "contents.html";
constexpr const char* UsingHelpPageName = "using_help.html";

class THelpFolder
{
public:
  explicit THelpFolder(QString folder);
  // The HELP folder of the program folder as it is now (tests point the program folder elsewhere).
  static THelpFolder OfProgram();

  const QString& Folder() const { return folder_; }
  QString ContentsPage() const;
  QString UsingHelpPage() const;
  // The page the index gives the number; the contents page for a number the index lacks or
  // whose page is not a page of the folder.
  QString PageForContext(int32_t context) const;
  // Every number of the index with the page name it gives, as written.
  std::map<int32_t, QString> Topics() const;
  // The full path of a page name when it is a plain .html name of a file in the folder; empty
  // otherwise.
  QString PagePath(const QString& name) const;
  // True when the path names an existing file inside the folder (after following links).
  bool Holds(const QString& path) const;

private:
  QString folder_;
};

} // namespace tsx
