/*
 * Refills the working options from the stored ones on each call, dropping what an earlier run left
 * there, then lets the installed runner decide.
 */
#include "import/croc_clip/croc_clip_dialog.h"

#include "import/options/conversion_options.h"

#include <utility>

namespace tsx {

namespace {

TCrocClipDialogRunner& Runner()
{
  static TCrocClipDialogRunner runner;
  return runner;
}

} // namespace

TCrocClipDialogRunner SetCrocClipDialogRunner(TCrocClipDialogRunner runner)
{
  // After the swap the parameter holds the previous runner, which is what goes back.
  std::swap(Runner(), runner);
  return runner;
}

bool RunCrocClipDialog()
{
  TConversionOptions& working = CrocodileClipsWorkingOptions();
  working = CrocodileClipsOptions();
  working.CompactionAllowed = true;
  return Runner() ? Runner()() : true;
}

} // namespace tsx
