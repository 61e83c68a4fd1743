/*
 * Hands finished bytes to the safe-save stream and turns its open and write errors into a message
 * and a false answer.
 */
#include "bom/export/export_file.h"

#include "framework/app/message_box.h"
#include "platform/byte_stream.h"

namespace tsx {

std::string ExportWriteFailedText(const std::string& path, const std::string& reason)
{
  std::string text = "Unable to write the file '" + path + "'";
  if (!reason.empty()) text += " (" + reason + ")";
  return text + ". Any previous file of that name has been left unchanged.";
}

bool WriteExportFile(const std::string& path, std::vector<uint8_t> bytes)
{
  // Exceptions of types other than the two caught below pass on to the caller, and true is
  // answered only once Commit has returned.
  try {
    TSafeFileStream out(path, false);
    out.Bytes() = std::move(bytes);
    out.Commit();
    return true;
  } catch (const EStreamWriteError& e) {
    ShowMessageBox(ExportWriteFailedText(path, e.Reason), mkError, mbCancel);
  } catch (const EFileOpenError& e) {
    ShowMessageBox(ExportWriteFailedText(path, e.what()), mkError, mbCancel);
  }
  return false;
}

} // namespace tsx
