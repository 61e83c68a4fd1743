#include "import/kinds/croc_clip_output_kinds.h"
#include "import/kinds/croc_clip_classic_kind_set.h"

namespace tsx {

void AddOutputKinds(TCrocClipClassicKindSet& set)
{
  set.Own<TCrocClipBulbObj>({.Terminals = 2, .Default = {1}}, {.Turn = TCrocClipTurn::Clockwise});
  set.As<TCrocClipBulbHObj, TCrocClipBulbObj>({.Terminals = 2});
  set.Own<TCrocClipBuzzerObj>({.Terminals = 2, .Default = {1}});
  set.Own<TCrocClipMotorObj>({.Terminals = 2, .Default = {1}});
  set.As<TCrocClipMotorHObj, TCrocClipMotorObj>({.Terminals = 2});
  // These read a record of their own; the classic record they are given goes unused.
  set.As<TCrocClipMotorEMObj, TCrocClipMotorObj>(
      {.Terminals = 2, .Default = {1}, .MechanicalTerminals = 1});
  set.As<TCrocClipMotorEMHObj, TCrocClipMotorObj>({.Terminals = 2, .MechanicalTerminals = 1});
}

} // namespace tsx
