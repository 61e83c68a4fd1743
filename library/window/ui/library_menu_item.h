#pragma once
// One item of a library window's menus or of the library-item pop-up: named so that it can be
// found, with its shortcut (may be empty), help context (0: none) and status-line hint.
#include <cstdint>

class QAction;
class QMenu;

namespace tsx {

QAction* AddLibraryMenuItem(QMenu& menu, const char* name, const char* caption,
                            const char* shortcut, int32_t helpContext, const char* hint);

} // namespace tsx
