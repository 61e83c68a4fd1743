#include "import/kinds/croc_clip_classic_kinds.h"

namespace tsx {

// The classic kinds are not read yet: a circuit that holds one is refused as an unknown object.
const TCrocClipClass* FindClassicKindClass(int)
{
  return nullptr;
}

} // namespace tsx
