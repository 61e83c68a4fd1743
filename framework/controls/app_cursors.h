#pragma once
// The program's own mouse cursors under fixed ids 1001-1019: the tools and handles ask for them by
// id. Their pictures are drawn at build time from data/cursors and loaded at start-up.
#include <QCursor>
#include <cstdint>

namespace tsx {

struct TAppCursorEntry
{
  int16_t id;
  const char* resource;
};
constexpr int AppCursorCount = 19;
extern const TAppCursorEntry AppCursorTable[AppCursorCount];

// Makes every cursor of the table; a second call changes nothing.
void LoadAppCursors();
// The cursor installed under the id; the arrow for an id the table does not hold or before
// LoadAppCursors.
QCursor AppCursor(int id);

} // namespace tsx
