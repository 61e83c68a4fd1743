// The Help menu's own windows: Technical Support..., Tip of the Day... and About....
#include "framework/app/afx_app.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/presentation/support_window.h"
#include "shell/presentation/tip_of_the_day_form.h"

#include <QMainWindow>

namespace tsx {

void AddHelpCommands(QMainWindow&)
{
  SetCommandHandler("HelpSupport", ShowSupportWindow);
  SetCommandHandler("HelpTaskVorbel", TipOfTheDayCommand);
  // The framework's command, which the hook answers with the about box.
  SetCommandHandler("HelpAbout", [] { AfxApp.HelpAbout(); });
}

} // namespace tsx
