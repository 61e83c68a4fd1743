#include "shell/app/open_macro.h"

#include <string_view>

namespace tsx {

namespace {
constexpr std::string_view Opening = "[open(\"";
constexpr std::string_view Closing = "\")]";
} // namespace

std::optional<std::string> ParseOpenMacro(const std::string& text)
{
  std::string_view line = text;
  if (line.ends_with("\r\n"))
    line.remove_suffix(2);
  else if (line.ends_with('\n'))
    line.remove_suffix(1);
  if (!line.starts_with(Opening)) return std::nullopt;
  line.remove_prefix(Opening.size());
  // The path runs to the quote that is not doubled; that quote must begin the closing, and the
  // closing must end the line.
  std::string path;
  path.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        path += '"';
        ++i;
        continue;
      }
      if (line.substr(i) != Closing || path.empty()) return std::nullopt;
      return path;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    path += c;
  }
  return std::nullopt; // no closing
}

std::optional<std::string> OpenMacroText(const std::string& path)
{
  if (path.empty()) return std::nullopt;
  std::string text(Opening);
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    text += c;
    if (c == '"') text += '"';
  }
  text += Closing;
  return text;
}

} // namespace tsx
