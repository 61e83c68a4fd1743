// The shell's windows as the framework and the hook ask for them: the display style of a view
// and a style's settings (for page images and thumbnails), the customisation dialogs, the tip of
// the day and the about box.
#include "shell/display/display_style.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/customisation_commands.h"
#include "shell/presentation/about_box.h"
#include "shell/presentation/tip_of_the_day_form.h"
#include "shell/services/shell_forms.h"

namespace tsx {

namespace {

class TProgramShellForms : public TShellForms
{
public:
  int16_t ViewDisplayStyle(TAfxDocumentView* view) override
  {
    auto* v = dynamic_cast<TDocumentView*>(view);
    return v ? FindCurrentDisplayStyle(*v) : int16_t(-1);
  }
  void ApplyDisplayStyleSettings(TAfxDocumentView* view, int16_t style) override
  {
    if (auto* v = dynamic_cast<TDocumentView*>(view)) tsx::ApplyDisplayStyleSettings(*v, style);
  }
  bool ToolbarOptionsDialogOpen() override { return ToolbarOptionsDialogShown(); }
  bool MenuOptionsDialogOpen() override { return MenuOptionsDialogShown(); }
  void ShowToolbarDescription(bool ofButton) override { ShowToolbarOptionsDescription(ofButton); }
  void ShowMenuDescription(bool ofItem) override { ShowMenuOptionsDescription(ofItem); }
  void ShowTipOfTheDay() override { ShowTipsWindowAtStartup(); }
  void ShowAboutBox() override { tsx::ShowAboutBox(); }
};

} // namespace

void InstallProgramShellForms()
{
  InstallShellForms(std::make_unique<TProgramShellForms>());
}

} // namespace tsx
