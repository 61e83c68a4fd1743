#pragma once
// The command line of export_file: a document and one output, either a file whose extension
// chooses the writer or --cadcam with the file that gets the CAD/CAM text. Anything else is
// refused, so that a mistyped flag never writes another output than was asked for.
#include <optional>
#include <string>
#include <vector>

namespace tsx {

inline const char* const ExportFileUsage =
    "usage: export_file DOC.zqz OUT.bmp|OUT.wmf|OUT.csv|OUT.drl\n"
    "       export_file DOC.zqz --cadcam OUT.txt\n"
    "  OUT       the writer follows the extension, as File > Export chooses it\n"
    "  --cadcam  the CAD/CAM text that Output to CAD/CAM puts on the clipboard\n";

struct TExportFileArguments
{
  std::string document;
  std::string output;
  bool cadcam = false;
};

// The arguments after the program's name, or nothing when they are not a valid command line:
// an unknown or repeated flag, a flag without its value, an empty name, no document or output,
// or a third name.
inline std::optional<TExportFileArguments>
ParseExportFileArguments(const std::vector<std::string>& args)
{
  TExportFileArguments out;
  std::vector<std::string> names;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--cadcam") {
      if (out.cadcam || i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      out.cadcam = true;
      out.output = args[++i];
    } else if (a.rfind("-", 0) == 0 || a.empty()) {
      return std::nullopt;
    } else {
      names.push_back(a);
    }
  }
  if (names.size() != (out.cadcam ? 1u : 2u)) return std::nullopt;
  out.document = names[0];
  if (!out.cadcam) out.output = names[1];
  return out;
}

} // namespace tsx
