#pragma once
// The Export command's choice of writer by the file's extension (compared in lower case):
// ".bmp" a bitmap, ".wmf" a metafile, ".drl" an NC drill file. The path is taken whole.
#include <string>

namespace tsx {

class TAfxDocument;

// The extension with its dot, in lower case; empty when the file name has none.
std::string ExportExtension(const std::string& path);
// Answers whether a file was written. ".csv" (the bill of materials) is not available yet and
// says so; any other extension shows "Unknown export format '.EXT'" (error, Cancel).
bool ExportByExtension(const std::string& path, TAfxDocument& doc);

} // namespace tsx
