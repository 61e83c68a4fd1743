/*
 * Fills the component list from the built-in alias table and clears each kind's own alias record
 * on the way. The list must be registered before aliases are loaded, because loading works on the
 * entries already there.
 */
#include "import/kinds/croc_clip_kind_registration.h"

#include "import/aliases/built_in_aliases.h"
#include "import/aliases/component_alias_ini.h"
#include "import/aliases/croc_clip_kind_name.h"
#include "import/archive/croc_clip_base_obj.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_class_lookup.h"
#include "platform/ini_file.h"

namespace tsx {

namespace {

void ClearOwnAlias(const TCrocClipClass* kind)
{
  if (!kind) return;
  if (TImportComponentAliasData* own = kind->AliasData()) own->ClearAlias();
}

} // namespace

void RegisterCrocClipKinds(TImportComponentList& list)
{
  list.Clear();
  for (const TBuiltInAlias& builtIn : BuiltInAliases()) {
    const TCrocClipClass* kind = FindCrocClipClass(builtIn.KindId);
    ClearOwnAlias(kind);
    // A kind whose class was not found is still listed, with a null class.
    list.Add(builtIn.Keyword, CrocClipKindName(builtIn.KindId), kind);
  }
  const TCrocClipClass* railThru = FindCrocClipClass(FindCrocClipClassId("CRailThru"));
  ClearOwnAlias(railThru);
  // Cleared first, so a repeated start begins from an empty record.
  if (railThru && railThru->AliasData()) railThru->BuildDefaultAlias(*railThru->AliasData());
}

void ApplyBuiltInAliases(TImportComponentList& list)
{
  // A file that does not exist holds no changes.
  LoadComponentAliases(TIniFile(std::string()), true, list);
}

} // namespace tsx
