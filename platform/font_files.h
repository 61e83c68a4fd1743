#pragma once
// Finds the font file that stands for a typeface name and style, through fontconfig. The Windows
// core names resolve to the Liberation fonts, which keep their metrics, so measuring, drawing and
// outlining all read the same file.
#include <optional>
#include <string>

namespace tsx {

struct TFontFile
{
  std::string path;   // native path of the font file
  int index = 0;      // face within a collection
  std::string family; // the family the file holds ("Liberation Sans" for "Arial")
  friend bool operator==(const TFontFile&, const TFontFile&) = default;
};

// The family fontconfig is asked for in place of a Windows core name; other names unchanged.
std::string SubstituteFontFamily(const std::string& name);

// The best file for the name and style; nullopt only when fontconfig knows no scalable font at
// all. Answers are kept, so repeated questions do not search again.
std::optional<TFontFile> FindFontFile(const std::string& name, bool bold, bool italic);

} // namespace tsx
