#pragma once
// The group the user makes with Group and that Convert Text makes of outlines: a container that
// turns about a pivot the application works out from its children.
#include "drawing/groups/custom_group_obj.h"

#include <string>

namespace tsx {

// The stream class identifier of plain groups.
constexpr uint16_t GroupObjClassId = 0xF834;
// The pivot scale of every object: 0..20000 across its bounds.
constexpr int GroupPivotScale = 20000;

class TAfxGroupObj : public TAfxCustomGroupObj
{
  TSX_PERSISTENT(TAfxGroupObj, TAfxCustomGroupObj)

public:
  // Before its quarter turns; not stored, worked out again by UpdateGroupPivot.
  TPoint Pivot{GroupPivotScale / 2, GroupPivotScale / 2};

  void Load(TStream& s) override;
  void LoadCopy(TStream& s) override;
  std::string GetKindName() override;
  TPoint GetPivot() override { return Pivot; }
  TPoint GetAnchor() override { return Pivot; }
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;

  // Asks the application where the pivot lies (its hook sets Pivot); the default hook leaves it.
  void UpdateGroupPivot();
};

} // namespace tsx
