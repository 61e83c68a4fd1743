#pragma once
// Edit > Group and Edit > Ungroup, and the grouping of a list of objects that they and the text
// conversion share.
#include <vector>

namespace tsx {

class TAfxDocumentObj;
class TAfxDocumentView;

// Makes a group of the objects (taken from the view's page) and adds it to the document. Answers
// the new group, nil when the program has no groups.
TAfxDocumentObj* GroupObjectList(TAfxDocumentView& view, const std::vector<TAfxDocumentObj*>& list,
                                 bool storeUndo, bool clearSelection, bool select,
                                 bool extendSelection);
// The commands on the active view; nothing without one.
void EditGroupClick();
void EditUngroupClick();

} // namespace tsx
