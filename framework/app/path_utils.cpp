/*
 * Takes paths apart by searching the text alone, without asking the file system. Folder functions
 * cut at the last separator, and both extension functions share one search for the dot, so they
 * agree on what an extension is. Shortening counts separators from both ends.
 */
#include "framework/app/path_utils.h"

#include <algorithm>

namespace tsx {

namespace {
constexpr char Separator = '/';

// Position of the '.' that starts the file name's extension, npos when it has none.
size_t ExtensionMark(const std::string& path)
{
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return dot;
  // A dot before the last separator belongs to a folder: "/a.b/c" has its dot at 2 and its
  // separator at 4, so there is no extension.
  const size_t sep = path.rfind(Separator);
  if (sep != std::string::npos && sep > dot) return std::string::npos;
  return dot;
}
} // namespace

std::string StripFolder(const std::string& path)
{
  const size_t sep = path.rfind(Separator);
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string ExtractFolder(const std::string& path)
{
  const size_t sep = path.rfind(Separator);
  return sep == std::string::npos ? path : path.substr(0, sep);
}

std::string GetExtensionText(const std::string& name)
{
  const size_t dot = ExtensionMark(name);
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string StripExtension(const std::string& name)
{
  const size_t dot = ExtensionMark(name);
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ShortenPath(const std::string& path, int levels)
{
  const auto separators = std::count(path.begin(), path.end(), Separator);
  if (levels < 1) levels = 1;
  if (separators <= levels) return path;
  // More separators than levels are present from here on, so the searches below cannot fail. With
  // levels 3, "/a/b/c/d.txt" keeps 2: the tail is "/c/d.txt", the head "/a/", and the result
  // "/a/.../c/d.txt".
  const int kept = levels - 1;

  // The tail starts at the kept-th separator from the end (the last one when none are kept).
  size_t tailStart = path.size();
  for (int found = 0; found < std::max(kept, 1);) {
    tailStart = path.rfind(Separator, tailStart - 1);
    ++found;
  }
  size_t headEnd = 0;
  for (int found = 0; found < kept; ++found)
    headEnd = path.find(Separator, headEnd) + 1;
  return path.substr(0, headEnd) + "..." + path.substr(tailStart);
}

bool IsValidFileName(const std::string& name)
{
  return name.find_first_of(" .\\/\"|+*$:?") == std::string::npos;
}

} // namespace tsx
