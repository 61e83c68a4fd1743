#pragma once
// The framework's metafile graphic: a platform metafile that adds nothing; page metafiles and
// metafile pictures are made of it.
#include "platform/metafile.h"

namespace tsx {

class TAfxMetafile : public TMetafile
{
};

} // namespace tsx
