#include "pcb/copper/placing_outline.h"

#include "framework/document/document_obj.h"
#include "framework/view/document_view.h"

namespace tsx {

// Draws the outline at the object's current bounds, then tells the view that its surface has
// changed.
void DrawPlacingOutline(TAfxDocumentObj& obj, TAfxDocumentView& view)
{
  obj.DrawDragOutline(view.GetCanvas(), &view, obj.Bounds);
  view.SurfaceChanged();
}

} // namespace tsx
