#pragma once
// Options files of the circuit import (.zqo): an INI file that carries the stored conversion
// options and the user's alias changes, to take them to another installation.
#include "import/aliases/component_list.h"

#include <cstdint>
#include <string>

namespace tsx {

constexpr const char* CrocClipOptionsFileId = "Export/CrocClip/2.00";

// [Export] ID, the stored [Crocodile Clips] options and the alias differences of the working
// records, in a file of their own that replaces `fileName` only once it is complete; false when
// it could not be written, and the old file is then as it was.
bool WriteCrocClipOptionsFile(const std::string& fileName,
                              const TImportComponentList& list = CrocClipComponentList());
// The alias changes of an options file into the working records; the file's conversion options
// are not read. A file without the ID is refused with the error box and changes nothing.
bool ReadCrocClipOptionsFile(const std::string& fileName,
                             TImportComponentList& list = CrocClipComponentList());

constexpr int32_t ImportCrocClipOptionsHelp = 503;
constexpr int32_t ExportCrocClipOptionsHelp = 504;

// The options dialog's Import...: an options file chosen by the user into the working records;
// true when one was read.
bool ImportCrocClipOptions(TImportComponentList& list = CrocClipComponentList());
// Export...: the options file written where the user chooses; a failed write is told and
// leaves any file of that name as it was.
void ExportCrocClipOptions(const TImportComponentList& list = CrocClipComponentList());

} // namespace tsx
