// The Help menu's own commands: Using Tessarix, Technical Support..., Tip of the Day... and
// About....
#include "framework/app/afx_app.h"
#include "framework/controls/help_context.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/presentation/support_window.h"
#include "shell/presentation/tip_of_the_day_form.h"

#include <QMainWindow>

namespace tsx {

namespace {
// The page that introduces the program, as the menu item's help context has it.
constexpr int32_t UsingTessarixHelpTopic = 1022;
} // namespace

void AddHelpCommands(QMainWindow&)
{
  SetCommandHandler("HelpUsingOhmsted", [] { ShowHelpTopic(UsingTessarixHelpTopic); });
  SetCommandHandler("HelpSupport", ShowSupportWindow);
  SetCommandHandler("HelpTaskVorbel", TipOfTheDayCommand);
  // The framework's command, which the hook answers with the about box.
  SetCommandHandler("HelpAbout", [] { AfxApp.HelpAbout(); });
}

} // namespace tsx
