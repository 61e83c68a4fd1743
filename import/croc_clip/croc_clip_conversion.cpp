#include "import/croc_clip/croc_clip_conversion.h"

namespace tsx {

void ImportCrocClipCircuit() {}

} // namespace tsx
