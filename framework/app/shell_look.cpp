/*
 * Holds the look flags and the two handlers through which the user interface adjusts forms and
 * top-most windows. Each installer swaps handlers, so a caller can put the previous one back
 * later.
 */
#include "framework/app/shell_look.h"

#include <utility>

namespace tsx {

bool NewShellLook = true;
bool HasGetVersionEx = true;

namespace {
TFormHandler& LookHandler()
{
  static TFormHandler h;
  return h;
}
TTopMostHandler& TopMostHandler()
{
  static TTopMostHandler h;
  return h;
}
void TopMost(bool normalize)
{
  // The look is tested at each call, so the handler is reached only while NewShellLook is false.
  if (!NewShellLook && TopMostHandler()) TopMostHandler()(normalize);
}
} // namespace

void DetectShellLook()
{
  HasGetVersionEx = true;
  NewShellLook = true;
}

TFormHandler SetShellLookHandler(TFormHandler handler)
{
  std::swap(LookHandler(), handler);
  return handler;
}

void ApplyShellLook(QWidget* form)
{
  if (form && LookHandler()) LookHandler()(form);
}

void ApplyDialogLook(QWidget* form)
{
  ApplyShellLook(form);
}

TTopMostHandler SetTopMostHandler(TTopMostHandler handler)
{
  std::swap(TopMostHandler(), handler);
  return handler;
}

void NormalizeTopMostWindows()
{
  TopMost(true);
}
void RestoreTopMostWindows()
{
  TopMost(false);
}

} // namespace tsx
