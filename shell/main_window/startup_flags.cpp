/*
 * Holds the start-up flags; InitMainFormUnit resets them, except OpeningHandedOverFile, and begins
 * a wait cursor that is still on when it returns.
 */
#include "shell/main_window/startup_flags.h"

#include "framework/app/afx_app.h"
#include "framework/app/wait_cursor.h"

namespace tsx {

bool FirstActivationPending = true;
bool StartupInProgress = false;
int16_t CurrentLibraryCategory = 1;
bool OpeningHandedOverFile = false;

void InitMainFormUnit()
{
  BeginWaitCursor();
  FirstActivationPending = true;
  StartupInProgress = false;
  ApplicationClosing = false;
  CurrentLibraryCategory = 1;
}

} // namespace tsx
