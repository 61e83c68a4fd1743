#include "import/kinds/croc_clip_classic_kinds.h"
#include "import/kinds/croc_clip_classic_kind_set.h"
#include "import/kinds/croc_clip_logic_kinds.h"
#include "import/kinds/croc_clip_output_kinds.h"
#include "import/kinds/croc_clip_passive_kinds.h"
#include "import/kinds/croc_clip_semiconductor_kinds.h"
#include "import/kinds/croc_clip_source_kinds.h"
#include "import/kinds/croc_clip_switch_kinds.h"
#include "import/kinds/croc_clip_system_kinds.h"

namespace tsx {

const TCrocClipClass* FindClassicKindClass(int id)
{
  // Made once, on first use; every family whose alias a later one shares comes first.
  static const TCrocClipClassicKindSet kinds = [] {
    TCrocClipClassicKindSet set;
    AddLogicKinds(set);
    AddSemiconductorKinds(set);
    AddPassiveKinds(set);
    AddSwitchKinds(set);
    AddSourceKinds(set);
    AddOutputKinds(set);
    AddSystemKinds(set);
    return set;
  }();
  return kinds.Find(id);
}

} // namespace tsx
