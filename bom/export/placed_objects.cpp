/*
 * Goes depth-first through a page and reports each object with its placed rectangle.
 */
#include "bom/export/placed_objects.h"

#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document_page.h"

namespace tsx {

namespace {

void Visit(TAfxDocumentObj& o, const TRect& r, const TPlacedObjectVisitor& visitor)
{
  auto* group = dynamic_cast<TAfxCustomGroupObj*>(&o);
  if (!group) {
    // Calling an empty std::function throws, so each callback is tested first.
    if (visitor.object) visitor.object(o, r);
    return;
  }
  if (visitor.groupBegin) visitor.groupBegin(*group, r);
  // Members are mapped onto r, the group's own placed rectangle, so the mappings add up through
  // nested groups.
  for (auto& child : group->Children)
    Visit(*child, group->PlaceChild(*child, r), visitor);
  if (visitor.groupEnd) visitor.groupEnd(*group);
}

} // namespace

void VisitPlacedObjects(TAfxDocumentPage& page, const TPlacedObjectVisitor& visitor)
{
  for (auto& o : page.Objects)
    Visit(*o, o->Bounds, visitor);
}

} // namespace tsx
