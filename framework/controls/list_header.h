#pragma once
// A list headed by the framework's header control instead of its own: the header takes the
// list's column headings and widths and sits in the top of the list's place, and the columns
// follow the sections while the user drags their edges.
class QTreeWidget;

namespace tsx {

class TAfxHeader;

// Call once the list has its place, headings and column widths. The header belongs to the
// list's parent.
TAfxHeader* AttachHeader(QTreeWidget& list);
// The header that AttachHeader put over the list (found by the list's name), or nil.
TAfxHeader* ListHeader(const QTreeWidget& list);

} // namespace tsx
