#include "drawing/shapes/shape_classes.h"

#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_defaults.h"
#include "drawing/shapes/shape_tools.h"
#include "framework/document/object_kinds.h"
#include "framework/stream/persistent.h"

namespace tsx {

namespace {
void RegisterClasses()
{
  RegisterStreamClass(LineObjClassId, TAfxLineObj::StaticClass());
  LineTool();
  RegisterStreamClass(RectangleObjClassId, TAfxRectangleObj::StaticClass());
  RectangleTool();
  RegisterStreamClass(EllipseObjClassId, TAfxEllipseObj::StaticClass());
  EllipseTool();
  RegisterStreamClass(ArcObjClassId, TAfxArcObj::StaticClass());
  ArcTool();
  RegisterStreamClass(ChordObjClassId, TAfxChordObj::StaticClass());
  ChordTool();
}
} // namespace

void RegisterShapeClasses()
{
  // The registry keeps every registration: a second start-up (tests) adds nothing.
  static bool registered = false;
  if (!registered) RegisterClasses();
  registered = true;
  // The shell's kinds are forgotten between its tests: these are given again each time.
  RegisterObjectKind(TAfxLineObj::StaticClass(), TObjectKind::Line);
  for (const TAfxClass* c : {&TAfxRectangleObj::StaticClass(), &TAfxEllipseObj::StaticClass(),
                             &TAfxArcObj::StaticClass(), &TAfxChordObj::StaticClass()})
    RegisterObjectKind(*c, TObjectKind::Shape);
  ResetShapeDefaults();
}

} // namespace tsx
