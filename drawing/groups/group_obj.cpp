/*
 * Keeps a group's pivot in step with its children: each load, turn and flip runs the container's
 * version first and then asks for the pivot again, since it depends on where the children end up.
 */
#include "drawing/groups/group_obj.h"

#include "framework/app/afx_hook.h"

namespace tsx {

void TAfxGroupObj::Load(TStream& s)
{
  TAfxCustomGroupObj::Load(s);
  UpdateGroupPivot();
}

void TAfxGroupObj::LoadCopy(TStream& s)
{
  TAfxCustomGroupObj::LoadCopy(s);
  UpdateGroupPivot();
}

std::string TAfxGroupObj::GetKindName()
{
  // Plural even for one child, as the program has always said it.
  return "Group of " + std::to_string(Children.size()) + " objects";
}

void TAfxGroupObj::UpdateGroupPivot()
{
  // The hook writes into Pivot; if it does nothing, the old value stays, 10000, 10000 in a new
  // group.
  ApplicationHook().FindConnectionPoint(this);
}

void TAfxGroupObj::RotateLeft()
{
  TAfxCustomGroupObj::RotateLeft();
  UpdateGroupPivot();
}

void TAfxGroupObj::RotateRight()
{
  TAfxCustomGroupObj::RotateRight();
  UpdateGroupPivot();
}

void TAfxGroupObj::Rotate180()
{
  TAfxCustomGroupObj::Rotate180();
  UpdateGroupPivot();
}

void TAfxGroupObj::Flip(bool flipX, bool flipY)
{
  TAfxCustomGroupObj::Flip(flipX, flipY);
  UpdateGroupPivot();
}

} // namespace tsx
