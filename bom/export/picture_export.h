#pragma once
// The circuit as a picture file: a Windows bitmap of the active view's page at its zoom, or a
// placeable Windows metafile of it. Both refuse a page without objects with "Nothing to export.
// Export cancelled." and write through the safe-save stream.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;

// The bytes of the file, or nothing when the active view shows no object of the document.
std::optional<std::vector<uint8_t>> BitmapFileBytes(TAfxDocument& doc);
std::optional<std::vector<uint8_t>> MetafileFileBytes(TAfxDocument& doc);
// Answer whether the file was written; every refusal and failure has been shown.
bool ExportBitmap(const std::string& path, TAfxDocument& doc);
bool ExportMetafile(const std::string& path, TAfxDocument& doc);

} // namespace tsx
