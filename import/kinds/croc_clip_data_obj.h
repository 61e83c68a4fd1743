#pragma once
// The non-electrical objects of a circuit (values, texts, wires, terminals and the like), and the
// terminal through which a component's pins join the wires.
#include "import/archive/croc_clip_base_obj.h"

namespace tsx {

class TCrocClipBaseDataObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipBaseDataObj";
  // End 0 is (left, top) of the bounds, end 1 (right, bottom): for a wire or a terminal, the
  // points the net list joins.
  TPoint EndPoint(int which) const;
};

// "CTerminal": a pin's short lead, its two end points in the bounds.
class TCrocClipTerminalObj : public TCrocClipBaseDataObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipTerminalObj";
  void ReadFromArchive(TCrocClipArchive& ar) override;
};

} // namespace tsx
