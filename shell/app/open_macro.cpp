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
  // Both ends must fit without overlapping before either is taken off.
  if (line.size() < Opening.size() + Closing.size()) return std::nullopt;
  if (!line.starts_with(Opening) || !line.ends_with(Closing)) return std::nullopt;
  line.remove_prefix(Opening.size());
  line.remove_suffix(Closing.size());
  if (line.empty()) return std::nullopt;
  for (const char c : line)
    if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
  return std::string(line);
}

std::string OpenMacroText(const std::string& path)
{
  return std::string(Opening) + path + std::string(Closing);
}

} // namespace tsx
