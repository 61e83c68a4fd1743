#pragma once
// TIniFile: settings files with the private-profile rules the stored settings were written with:
// sections and keys match without regard to case, values lose surrounding blanks (and one pair
// of enclosing double quotes), lines beginning with ';' are comments. Text is kept as the bytes
// the file holds (Windows-1252).
//
// Every read looks at the file as it is on disk; a missing or unreadable file, or an empty name,
// reads as empty.
// Every write goes through to disk at once and replaces the file whole (a temporary in the same
// folder, then a rename), so a failure never leaves a half-written file; the write functions
// answer false when the file could not be written (the folder is never created). A rewrite
// keeps the order of the other lines, sections and comments.
#include <functional>
#include <string>
#include <vector>

namespace tsx {

// One ReadString, ReadInteger or ReadBool: the file, the names asked for, and the default as the
// file would spell it (booleans as 1 or 0).
struct TIniRead
{
  std::string File, Section, Key, Default;
};
using TIniReadObserver = std::function<void(const TIniRead&)>;
// Sees every read before it is answered, so that a test can collect what the program reads; the
// program installs none. Answers the observer it replaces.
TIniReadObserver SetIniReadObserver(TIniReadObserver observer);

// Told when a write of an INI file fails (the file is left as it was), once until a write of that
// file succeeds again. The default logs; the program shows a message. Answers the one it replaces.
using TIniWriteFailureHandler =
    std::function<void(const std::string& fileName, const std::string& reason)>;
TIniWriteFailureHandler SetIniWriteFailureHandler(TIniWriteFailureHandler handler);

class TIniFile
{
public:
  explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}
  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const;
  // The value as StrToIntDef reads it: unparseable or missing gives def.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // True when the value reads as a non-zero integer; missing or unparseable gives def.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  // Section names in file order, each once (as first spelled).
  std::vector<std::string> ReadSections() const;
  // Key names of the section in file order.
  std::vector<std::string> ReadSection(const std::string& section) const;
  // "key=value" lines of the section in file order.
  std::vector<std::string> ReadSectionValues(const std::string& section) const;

  // Names and values are kept as given or refused (false): NUL, CR or LF anywhere, '[' or ']' in a
  // section name, '=' in a key, an empty key or one that would read as a comment or a header.
  // Blanks around names are not part of them; a value with blanks around it, or enclosed in
  // quotes, is stored quoted so that it reads back unchanged. Reads of a name that no write
  // accepts find nothing.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInteger(const std::string& section, const std::string& key, int value);
  bool WriteBool(const std::string& section, const std::string& key, bool value);
  // Removes every occurrence of the section with its keys.
  bool EraseSection(const std::string& section);
  bool DeleteKey(const std::string& section, const std::string& key);

private:
  std::string fileName_;
};

} // namespace tsx
