#include "drawing/groups/group_classes.h"

#include "drawing/groups/group_obj.h"
#include "framework/document/object_kinds.h"
#include "framework/stream/persistent.h"

namespace tsx {

void RegisterGroupClasses()
{
  RegisterStreamClass(GroupObjClassId, TAfxGroupObj::StaticClass());
  RegisterObjectKind(TAfxGroupObj::StaticClass(), TObjectKind::Group);
}

} // namespace tsx
