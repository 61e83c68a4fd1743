#pragma once
// Splitting file paths into folder, name and extension, and shortening them for menus and
// dialogs. Paths are never cut to a fixed length: a cut path would name a different file. The
// separator is the file system's ('/'); a '.' counts as an extension mark only in the last name.
#include <string>

namespace tsx {

// The text after the last separator; the whole text when there is none.
std::string StripFolder(const std::string& path);
// The text before the last separator (without it); the whole text when there is none.
std::string ExtractFolder(const std::string& path);
// The text after the last '.' of the file name; empty when the name has none.
std::string GetExtensionText(const std::string& name);
// The path without the extension of its file name; unchanged when the name has none.
std::string StripExtension(const std::string& name);
// Keeps `levels` folder levels: the head up to the (levels - 1)-th separator, "...", and the tail
// from the (levels - 1)-th separator counted from the end. A path with no more separators than
// `levels` comes back unchanged.
std::string ShortenPath(const std::string& path, int levels);
// False when the name holds a space or any of . \ / " | + * $ : ?; an empty name is valid.
bool IsValidFileName(const std::string& name);

} // namespace tsx
