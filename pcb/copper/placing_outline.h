#pragma once
// The XOR outline through which a placing tool shows the object it is placing.
namespace tsx {

class TAfxDocumentObj;
class TAfxDocumentView;

// Draws (or, drawn again, erases) the object's drag outline at its bounds in the view's window.
void DrawPlacingOutline(TAfxDocumentObj& obj, TAfxDocumentView& view);

} // namespace tsx
