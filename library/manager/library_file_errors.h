#pragma once
// Runs a change of a library file and reports why it failed: a file that cannot be opened or
// written ("Unable to locate library file. <what> cancelled."), or one that no longer matches its
// index (damaged, left alone). Answers true when the change was made.
#include <functional>
#include <string>

namespace tsx {

class TAfxLibrary;

// `cancelled` completes the report, e.g. "Update cancelled.".
bool RunLibraryFileChange(const TAfxLibrary& library, const std::string& cancelled,
                          const std::function<void()>& change);

} // namespace tsx
