#pragma once
// Where a document's junction dots may be out of date, so that the junction upkeep looks again
// only there: the whole page, or rectangles of the page together with objects whose places count
// as they are when the upkeep runs. Whatever changes what the upkeep counts marks it here; a
// change that cannot say where marks the whole page.
#include "platform/types.h"

#include <cstdint>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentObj;

struct TJunctionRegion
{
  bool WholePage = true; // a new or loaded document: nothing is known yet
  std::vector<TRect> Rects;
  // Compared with the page's objects, never followed: one may be gone by the time of the upkeep.
  std::vector<const TAfxDocumentObj*> Objects;
  // How the last upkeep snapped its points; the upkeep writes and reads it.
  uint64_t SnapKey = 0;
};

// Out of date over the whole page.
void MarkJunctionsOutOfDate(TAfxDocument& doc);
// Out of date where `was` lies (nil: nowhere) and wherever `changed` lies when the upkeep runs
// (nil: no object). Beyond a few hundred marks the whole page is simpler to look at.
void MarkJunctionsOutOfDate(TAfxDocument& doc, const TRect* was, const TAfxDocumentObj* changed);
// A new object on the page: the next upkeep, whenever something asks for one, looks where it
// lies then. JunctionsOutOfDate is left as it is.
void NoteObjectForJunctions(TAfxDocument& doc, const TAfxDocumentObj& added);
// The page was replaced (undo, redo, a snapshot): the next upkeep, whenever something asks for
// one, looks at the whole page. JunctionsOutOfDate is left as it is.
void ForgetJunctionRegion(TAfxDocument& doc);

} // namespace tsx
