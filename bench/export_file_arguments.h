#pragma once
// The command line of export_file: a document and one output, either a file whose extension
// chooses the writer, --cadcam with the file that gets the CAD/CAM text or --print with the PDF
// file that gets a print in one print style. Anything else is refused, so that a mistyped flag
// never writes another output than was asked for.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace tsx {

inline const char* const ExportFileUsage =
    "usage: export_file DOC.zqz OUT.bmp|OUT.wmf|OUT.csv|OUT.drl\n"
    "       export_file DOC.zqz --cadcam OUT.txt\n"
    "       export_file DOC.zqz --print OUT.pdf [--style N]\n"
    "  OUT       the writer follows the extension, as File > Export chooses it\n"
    "  --cadcam  the CAD/CAM text that Output to CAD/CAM puts on the clipboard\n"
    "  --print   File > Print to a PDF file\n"
    "  --style   the print style, counting the print dialog's list from 1 (Current View, the\n"
    "            default) to 11 (Component Side (Silk Screen)); the headings 3 and 7 are not\n"
    "            styles\n";

struct TExportFileArguments
{
  std::string document;
  std::string output;
  bool cadcam = false;
  bool print = false;
  // The print style as the print dialog numbers its list, from 0; set only with print.
  int printStyle = 0;
};

// --style's value: a number from 1 to 11 that is not one of the list's two headings (3 and 7),
// as the print dialog's style index.
inline std::optional<int> ParseExportFilePrintStyle(const std::string& text)
{
  constexpr int listLength = 11;
  int n = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, n);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  if (n < 1 || n > listLength || n == 3 || n == 7) return std::nullopt;
  return n - 1;
}

// The arguments after the program's name, or nothing when they are not a valid command line:
// an unknown or repeated flag, a flag without its value, an empty name, no document or output,
// a third name, two outputs by flag, or a --style that is not a print style or comes without
// --print.
inline std::optional<TExportFileArguments>
ParseExportFileArguments(const std::vector<std::string>& args)
{
  TExportFileArguments out;
  std::vector<std::string> names;
  bool styleGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--cadcam") {
      if (out.cadcam || i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      out.cadcam = true;
      out.output = args[++i];
    } else if (a == "--print") {
      if (out.print || i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      out.print = true;
      out.output = args[++i];
    } else if (a == "--style") {
      if (styleGiven || i + 1 >= args.size()) return std::nullopt;
      const std::optional<int> style = ParseExportFilePrintStyle(args[++i]);
      if (!style) return std::nullopt;
      styleGiven = true;
      out.printStyle = *style;
    } else if (a.rfind("-", 0) == 0 || a.empty()) {
      return std::nullopt;
    } else {
      names.push_back(a);
    }
  }
  if (out.cadcam && out.print) return std::nullopt;
  if (styleGiven && !out.print) return std::nullopt;
  const bool flagOutput = out.cadcam || out.print;
  if (names.size() != (flagOutput ? 1u : 2u)) return std::nullopt;
  out.document = names[0];
  if (!flagOutput) out.output = names[1];
  return out;
}

} // namespace tsx
