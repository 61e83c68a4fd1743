#pragma once
// Convert Text: each character of a text object becomes one filled text shape built from its
// TrueType outline, and the shapes of one text are gathered into one group in place of the text.
#include <memory>
#include <vector>

namespace tsx {

class TAfxDocumentView;
class TAfxGroupObj;
class TAfxPolyPolygonObj;
class TAfxTextObj;

// The shapes of the text's characters, in character order, not yet in a document; empty when no
// character has an outline (an empty text, only spaces). They lie where the text draws its
// characters: at the size it is drawn at, a TAB moving on to its tab stop. A character whose
// outline needs more than a shape holds keeps only its polygons that fit whole; the characters
// beyond the largest frame a group holds are left out.
std::vector<std::unique_ptr<TAfxPolyPolygonObj>> TextOutlineShapes(const TAfxTextObj& text);
// Groups the text's shapes and adds the group to the text's document, selecting it in the view
// (extending the selection) when select is set. Nil, and nothing added, when there are no shapes.
TAfxGroupObj* ConvertTextObject(TAfxTextObj& text, TAfxDocumentView* view, bool select);
// For the import: converts, deletes the text, tells the active view its contents changed and
// answers the unselected group (nil, with the text kept, when nothing could be converted).
TAfxGroupObj* ConvertTextObjectToOutlines(TAfxTextObj& text);
// The command: every selected text of the active view as one undo step "Convert Text"; the
// groups are left selected. Texts with nothing to outline are kept, and when no selected text
// has anything to outline the user is told and nothing changes.
void ConvertTextToOutlines();

} // namespace tsx
