#pragma once
// "CMechTerm": the mechanical terminal through which an electro-mechanical part is driven.
#include "import/archive/croc_clip_base_obj.h"

namespace tsx {

class TCrocClipMechTermObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipMechTermObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

} // namespace tsx
