/*
 * Keeps the program's cursors in one map by id, filled from the table by LoadAppCursors and read
 * by AppCursor. Lookups before loading find an empty map and give the arrow.
 */
#include "framework/controls/app_cursors.h"

#include "framework/controls/cursor_images.h"

#include <map>

namespace tsx {

// Ids 1001 to 1003 share one picture but are installed as separate entries.
const TAppCursorEntry AppCursorTable[AppCursorCount] = {
    {1001, "CZOOM"},      {1002, "CZOOM"},    {1003, "CZOOM"},    {1004, "CMOVE"},
    {1005, "CTRACK"},     {1006, "CTRACKNS"}, {1007, "CTRACKWE"}, {1008, "CTRACKNWSE"},
    {1009, "CTRACKNESW"}, {1010, "CCROSS"},   {1011, "CHAND"},    {1012, "CHPOINT"},
    {1013, "CHGRAB"},     {1014, "CATLINK"},  {1015, "CLOCK"},    {1016, "CNONE"},
    {1017, "CDELETE"},    {1018, "COVER"},    {1019, "CSCH"},
};

namespace {
std::map<int, QCursor>& Installed()
{
  // Never freed: a cursor's pixmap must not outlive the application object.
  static auto* cursors = new std::map<int, QCursor>;
  return *cursors;
}
} // namespace

void LoadAppCursors()
{
  for (const TAppCursorEntry& e : AppCursorTable) {
    if (Installed().count(e.id)) continue;
    const TCursorImage image = LoadCursorImage(e.resource);
    // An id without a picture stays out of the map, so AppCursor answers the arrow for it and a
    // later load tries it again.
    if (image.pixmap.isNull()) continue;
    Installed().emplace(e.id, QCursor(image.pixmap, image.hotSpot.x(), image.hotSpot.y()));
  }
}

QCursor AppCursor(int id)
{
  const auto it = Installed().find(id);
  return it == Installed().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

} // namespace tsx
