#pragma once
// The importable part kinds as the alias table knows them: one registry entry per kind of the
// built-in alias table, in its order, each with the kind's keyword, display name and class.
#include "import/aliases/component_list.h"

namespace tsx {

// Empties the list and registers every kind afresh, so that the modules may start more than once;
// each kind's own alias record is left empty until the alias settings are loaded into it. The rail
// link's own record, which is not registered, gets its built-in alias.
void RegisterCrocClipKinds(TImportComponentList& list = CrocClipComponentList());
// Every registered kind's working record and own record take the kind's built-in alias, as
// settings that change nothing would give them; for imports without the user's settings.
void ApplyBuiltInAliases(TImportComponentList& list = CrocClipComponentList());

} // namespace tsx
