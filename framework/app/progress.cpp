/*
 * Forwards status and progress calls to the application hook, cutting texts to the length it
 * takes. No progress position or maximum is kept here, and the prompt flag is the only state.
 */
#include "framework/app/progress.h"

#include "framework/app/afx_hook.h"

namespace tsx {

bool StatusPromptsEnabled = true;

namespace {
// Texts the hook receives are model strings: at most 255 bytes.
std::string Limited(const std::string& text)
{
  // A text of 300 bytes loses its last 45; a shorter one passes unchanged.
  return text.substr(0, 255);
}
} // namespace

void ShowStatusText(const std::string& text)
{
  ApplicationHook().ShowStatusText(Limited(text));
}
void DisableStatusPrompts()
{
  // A plain flag, not a count: one enabling call undoes several disabling ones.
  StatusPromptsEnabled = false;
}
void EnableStatusPrompts()
{
  StatusPromptsEnabled = true;
}

void BeginProgress(const std::string& text)
{
  ApplicationHook().ShowProgress(Limited(text));
}
void SetProgressMax(int16_t maximum)
{
  ApplicationHook().SetProgressMax(maximum);
}
void SetProgressTextAndPos(int16_t position, const std::string& text)
{
  ApplicationHook().SetProgressPosition(position, Limited(text));
}
void CompleteProgress()
{
  ApplicationHook().CompleteProgress();
}
void StepProgress()
{
  ApplicationHook().StepProgress();
}
void StepProgressWithText(const std::string& text)
{
  ApplicationHook().StepProgressText(Limited(text));
}
void SetProgressText(const std::string& text)
{
  ApplicationHook().SetProgressText(Limited(text));
}
void EndProgress()
{
  ApplicationHook().HideProgress();
}

} // namespace tsx
