/*
 * Registers the four stream classes of linked objects once per process, and restarts the move
 * stamps on each call.
 */
#include "drawing/links/link_classes.h"

#include "drawing/links/link_connection_obj.h"

namespace tsx {

void RegisterLinkClasses()
{
  static bool registered = false;
  if (!registered) {
    RegisterStreamClass(LinkObjClassId, TAfxDocumentLinkObj::StaticClass());
    RegisterStreamClass(LinkConnectionObjClassId, TAfxDocumentLinkConnectionObj::StaticClass());
    RegisterStreamClass(LinkPointClassId, TAfxDocumentObjLinkPoint::StaticClass());
    RegisterStreamClass(LineSupportClassId, TAfxDocumentObjLineSupport::StaticClass());
    registered = true;
  }
  // The counter is raised before use, so the next move gets stamp 1.
  LinkMoveStamp() = 0;
}

} // namespace tsx
