#include "import/make_pcb/make_pcb_dialog.h"

#include "import/options/conversion_options.h"

#include <utility>

namespace tsx {

namespace {

TMakePcbDialogRunner& Runner()
{
  static TMakePcbDialogRunner runner;
  return runner;
}

} // namespace

TMakePcbDialogRunner SetMakePcbDialogRunner(TMakePcbDialogRunner runner)
{
  std::swap(Runner(), runner);
  return runner;
}

bool RunMakePcbDialog()
{
  // Every run starts from the stored options: what the custom form changed last time was for
  // that conversion only.
  TConversionOptions& working = MakePcbWorkingOptions();
  working = CircuitDiagramOptions();
  working.CompactionAllowed = true;
  return Runner() ? Runner()() : true;
}

bool MakePcbModeCheck()
{
  return true;
}

} // namespace tsx
