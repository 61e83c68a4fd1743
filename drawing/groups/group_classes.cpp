/*
 * Makes polygons, polygon outlines, pictures and groups known to the program, first to the stream
 * registry by class identifier, then to the table of object kinds. A static flag confines the
 * stream part and the two tool calls to the first run.
 */
#include "drawing/groups/group_classes.h"

#include "drawing/groups/group_obj.h"
#include "drawing/shapes/picture_obj.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/polygon_tools.h"
#include "drawing/shapes/text_shape_obj.h"
#include "framework/document/object_kinds.h"
#include "framework/stream/persistent.h"

namespace tsx {

void RegisterGroupClasses()
{
  // The registry keeps every registration: a second start-up (tests) adds nothing.
  static bool registered = false;
  if (!registered) {
    RegisterStreamClass(PolygonObjClassId, TAfxPolygonObj::StaticClass());
    PolygonTool();
    FreehandPolygonTool();
    RegisterStreamClass(TextShapeObjClassId, TAfxPolyPolygonObj::StaticClass());
    RegisterStreamClass(PictureObjClassId, TStdPictureObj::StaticClass());
    RegisterStreamClass(GroupObjClassId, TAfxGroupObj::StaticClass());
  }
  registered = true;
  // Outside the guard, so the four kinds are registered again on each call, unlike the stream
  // classes above.
  RegisterObjectKind(TAfxPolygonObj::StaticClass(), TObjectKind::Polygon);
  RegisterObjectKind(TAfxPolyPolygonObj::StaticClass(), TObjectKind::Shape);
  RegisterObjectKind(TStdPictureObj::StaticClass(), TObjectKind::Picture);
  RegisterObjectKind(TAfxGroupObj::StaticClass(), TObjectKind::Group);
}

} // namespace tsx
