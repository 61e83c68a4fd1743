#pragma once
// The objects of a page as the outputs see them: top-level objects at their bounds, and the
// members of symbols and groups at their rectangles mapped from the group's reference frame onto
// its current bounds, nested groups recursing.
#include "platform/types.h"

#include <functional>

namespace tsx {

class TAfxCustomGroupObj;
class TAfxDocumentObj;
class TAfxDocumentPage;

struct TPlacedObjectVisitor
{
  // Every object that is not a group, at its placed rectangle.
  std::function<void(TAfxDocumentObj&, const TRect&)> object;
  // Around a group's members; either may be empty.
  std::function<void(TAfxCustomGroupObj&, const TRect&)> groupBegin;
  std::function<void(TAfxCustomGroupObj&)> groupEnd;
};

// In page order, each group's members in the group's order.
void VisitPlacedObjects(TAfxDocumentPage& page, const TPlacedObjectVisitor& visitor);

} // namespace tsx
