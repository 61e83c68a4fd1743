#include "import/kinds/croc_clip_class_lookup.h"

#include "import/archive/croc_clip_frame_records.h"
#include "import/kinds/croc_clip_classic_kinds.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_electro_mechanical_kinds.h"
#include "import/kinds/croc_clip_further_components.h"

namespace tsx {

const TCrocClipClass* FindCrocClipClass(int id)
{
  // Each module answers only its own ids, so the first that knows one is the only one.
  using TLookup = const TCrocClipClass* (*)(int);
  static constexpr TLookup lookups[] = {FindClassicKindClass, FurtherComponentCrocClipClass,
                                        ElectroMechanicalCrocClipClass, DataCrocClipClass,
                                        FramingCrocClipClass};
  for (TLookup lookup : lookups)
    if (const TCrocClipClass* c = lookup(id)) return c;
  return nullptr;
}

} // namespace tsx
