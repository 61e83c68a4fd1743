#pragma once
// Two records that stand among the parts without being parts: a text a part shows for its
// parent, and the level of a water tank.
#include "import/archive/croc_clip_base_obj.h"

#include <string>

namespace tsx {

// "CTextCallsParent"
class TCrocClipTextCallsParentObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipTextCallsParentObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
  std::string Text; // at most 255 characters
};

// "CWaterLevel"
class TCrocClipWaterLevelObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipWaterLevelObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

} // namespace tsx
