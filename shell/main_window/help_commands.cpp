// The Help menu's own windows: Technical Support..., Tip of the Day... and About..., each behind a
// separator after the help file's three commands.
#include "framework/app/afx_app.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/presentation/support_window.h"
#include "shell/presentation/tip_of_the_day_form.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddHelpCommands(QMainWindow& window)
{
  QMenu* help = MainMenuNamed(window, "HelpMenu", "&Help");
  help->addSeparator();
  AddMenuCommand(*help, "HelpSupport", "&Technical Support...", "", ShowSupportWindow);
  help->addSeparator();
  AddMenuCommand(*help, "HelpTaskVorbel", "Tip of the &Day...", "", TipOfTheDayCommand);
  help->addSeparator();
  // The framework's command, which the hook answers with the about box.
  AddMenuCommand(*help, "HelpAbout", "&About...", "", [] { AfxApp.HelpAbout(); });
}

} // namespace tsx
