#pragma once
// The command line of import_file: one circuit or exchange file and each flag at most once, so
// that a mistyped flag never imports with other settings than were asked for.
#include <optional>
#include <string>
#include <vector>

namespace tsx {

inline const char* const ImportFileUsage =
    "usage: import_file FILE [--json] [--out OUT.zqz] [--route 0|1]\n"
    "  FILE     a Crocodile Clips circuit (.ckt, .cyt, .cyp) or an exchange file (.zqx)\n"
    "  --json   the analysis as one JSON object instead of the summary line\n"
    "  --out    runs the whole conversion and saves the layout there (an exchange file's\n"
    "           circuit diagram beside it, \"-circuit\" added to the name)\n"
    "  --route  0 or 1: route the converted layout (without it: the stored option)\n";

struct TImportFileArguments
{
  std::string file;
  bool json = false;
  std::optional<std::string> out;
  std::optional<bool> route;
};

// The arguments after the program's name, or nothing when they are not a valid command line:
// an unknown or repeated flag, a flag without its value, a --route other than 0 or 1, an empty
// name, no file or two.
inline std::optional<TImportFileArguments>
ParseImportFileArguments(const std::vector<std::string>& args)
{
  TImportFileArguments parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      if (parsed.json) return std::nullopt;
      parsed.json = true;
    } else if (a == "--out") {
      if (parsed.out || i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      parsed.out = args[++i];
    } else if (a == "--route") {
      if (parsed.route || i + 1 >= args.size()) return std::nullopt;
      const std::string& value = args[++i];
      if (value != "0" && value != "1") return std::nullopt;
      parsed.route = value == "1";
    } else if (a.empty() || a[0] == '-' || !parsed.file.empty()) {
      return std::nullopt;
    } else {
      parsed.file = a;
    }
  }
  if (parsed.file.empty()) return std::nullopt;
  return parsed;
}

} // namespace tsx
