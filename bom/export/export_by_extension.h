#pragma once
// The Export command's choice of writer by the file's extension (compared in lower case):
// ".bmp" a bitmap, ".wmf" a metafile, ".drl" an NC drill file, ".csv" the bill of materials. The
// path is taken whole.
#include "bom/output/bill_cells.h"

#include <string>

namespace tsx {

class TAfxDocument;

// The extension with its dot, in lower case; empty when the file name has none.
std::string ExportExtension(const std::string& path);
// Answers whether a file was written. Any other extension shows "Unknown export format '.EXT'"
// (error, Cancel). A bill of materials holds the shown columns.
bool ExportByExtension(const std::string& path, TAfxDocument& doc,
                       const TShownColumns& shown = AllColumnsShown);

} // namespace tsx
