#pragma once
// Where every export ends: the bytes go through the safe-save stream, so a failed write leaves
// the previous file as it was, and the user is told so.
#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

// Answers false after showing the message (error, Cancel) when the file could not be written.
bool WriteExportFile(const std::string& path, std::vector<uint8_t> bytes);
// The message a failed write shows.
std::string ExportWriteFailedText(const std::string& path, const std::string& reason);

} // namespace tsx
