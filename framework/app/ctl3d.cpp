/*
 * Answers the common dialogs' look from two shell flags; the other calls do nothing.
 */
#include "framework/app/ctl3d.h"

#include "framework/app/shell_look.h"

namespace tsx {

void ApplyCtl3D(QWidget*) {}

bool CommonDialogCtl3D()
{
  return NewShellLook && !HasGetVersionEx;
}

void ColourDialogOpening(QWidget*) {}
void ColourDialogAccepted(QWidget*) {}

} // namespace tsx
