/*
 * Joins the conversion options and the component aliases into one load and one save, both working
 * on the program's single stored options record and the given registry.
 */
#include "import/aliases/croc_clip_settings.h"

#include "import/aliases/component_alias_ini.h"
#include "import/options/conversion_options.h"

namespace tsx {

void LoadCrocClipSettings(const TIniFile& ini, TImportComponentList& list)
{
  CrocodileClipsOptions() = ReadConversionOptions(ini, CrocodileClipsSection);
  LoadComponentAliases(ini, true, list);
}

bool SaveCrocClipSettings(TIniFile& ini, const TImportComponentList& list)
{
  // The aliases are not written once the options have failed.
  return WriteConversionOptions(ini, CrocodileClipsSection, CrocodileClipsOptions()) &&
         SaveComponentAliases(ini, list);
}

} // namespace tsx
