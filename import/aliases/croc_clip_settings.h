#pragma once
// The Crocodile Clips import's settings in CONFIG.INI: the stored conversion options in
// [Crocodile Clips] and the user's changes to the component aliases beside them.
#include "import/aliases/component_list.h"

namespace tsx {

class TIniFile;

// The stored options, then the aliases of every kind in the registry (filled before the settings
// are read), applied to the kinds' own records. Out-of-range values are held to their ranges.
void LoadCrocClipSettings(const TIniFile& ini,
                          TImportComponentList& list = CrocClipComponentList());
// The stored options, then the alias differences of the registry's working records; false when
// the file could not be written.
bool SaveCrocClipSettings(TIniFile& ini,
                          const TImportComponentList& list = CrocClipComponentList());

} // namespace tsx
