#include "drawing/text/text_classes.h"

#include "drawing/text/text_obj.h"
#include "drawing/text/text_tool.h"
#include "framework/document/object_kinds.h"
#include "framework/document/page_images.h"
#include "framework/stream/persistent.h"

namespace tsx {

void RegisterTextClasses()
{
  // The registry keeps every registration: a second start-up (tests) adds nothing.
  static bool registered = false;
  if (!registered) {
    RegisterStreamClass(TextObjClassId, TAfxTextObj::StaticClass());
    TextTool();
  }
  registered = true;
  // The shell's kinds are forgotten between its tests: this one is given again each time.
  RegisterObjectKind(TAfxTextObj::StaticClass(), TObjectKind::Text);
  PageImageState().TextClass = &TAfxTextObj::StaticClass();
  DefaultTextStyle() = TTextStyle{};
}

} // namespace tsx
