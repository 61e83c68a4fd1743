/*
 * Runs a caller's change and turns the library and file errors it throws into a report and a false
 * result. Nothing is rolled back here: a caller that altered its objects first must restore them
 * on false.
 */
#include "library/manager/library_file_errors.h"

#include "library/file/library_file.h"
#include "library/manager/library_messages.h"
#include "platform/ascii_case.h"
#include "platform/text_codec.h"

#include <QtGlobal>

namespace tsx {

bool RunLibraryFileChange(const TAfxLibrary& library, const std::string& cancelled,
                          const std::function<void()>& change)
{
  // Handlers are tried in order, so the general ETsxError one stands last and leaves the others
  // their own wording. An exception of an unrelated type passes through to the caller.
  try {
    change();
    return true;
  } catch (const ELibraryDamaged& e) {
    ReportLibraryError("The library file '" + NativeTextToString(UpperCaseKey(library.FileName())) +
                       "' is damaged and has been left unchanged. " + e.what() + " " + cancelled);
  } catch (const ENotALibrary&) {
    ReportLibraryError("The library file '" + NativeTextToString(UpperCaseKey(library.FileName())) +
                       "' is no longer a library file and has been left unchanged. " + cancelled);
  } catch (const EFileOpenError&) {
    ReportLibraryError("Unable to locate library file. " + cancelled);
  } catch (const EStreamWriteError&) {
    ReportLibraryError("Unable to write library file '" +
                       NativeTextToString(UpperCaseKey(library.FileName())) +
                       "'. The disk may be full. " + cancelled);
  } catch (const ETsxError& e) {
    qWarning("Library change failed: %s", e.what());
    ReportLibraryError(std::string(e.what()) + " " + cancelled);
  }
  return false;
}

} // namespace tsx
