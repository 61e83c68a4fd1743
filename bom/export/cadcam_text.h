#pragma once
// The board as CAD/CAM text: a tree of "object KIND" ... "end" blocks with "key = value" lines,
// CR LF after every line and one zero byte after the last, for CAD/CAM programs that read it from
// the clipboard under the registered format "Tessarix.Data.CAD/CAM".
#include <string>

namespace tsx {

class TAfxDocument;

constexpr const char* CadCamFormatName = "Tessarix.Data.CAD/CAM";
// The MIME type that carries the registered format on the system clipboard.
constexpr const char* CadCamMimeType =
    "application/x-qt-windows-mime;value=\"Tessarix.Data.CAD/CAM\"";

// The whole text, zero byte included, of the document's first page; createdText is the
// "created" value (the current date and time in the command).
std::string CadCamText(TAfxDocument& doc, const std::string& createdText);
// "'" + the text with every "'" doubled + "'".
std::string CadCamQuote(const std::string& text);

} // namespace tsx
