#pragma once
// The alias table in the settings file: section [Crocodile Clips.Components] holds only what the
// user changed from each kind's built-in alias, under the kind's keyword.
#include "import/aliases/component_list.h"

namespace tsx {

class TIniFile;

constexpr const char* CrocodileClipsComponentsSection = "Crocodile Clips.Components";

// Rebuilds every working record of the registry from its kind's built-in alias and the changes
// the file holds; with apply on, each kind's own record then takes its working record. A damaged
// value is read as far as it is sound and held to the record's ranges.
void LoadComponentAliases(const TIniFile& ini, bool apply,
                          TImportComponentList& list = CrocClipComponentList());
// Replaces the section with the differences of every working record from its built-in alias;
// false when the file could not be written.
bool SaveComponentAliases(TIniFile& ini,
                          const TImportComponentList& list = CrocClipComponentList());

} // namespace tsx
