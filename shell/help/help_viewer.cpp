#include "shell/help/help_viewer.h"

#include "framework/app/help_commands.h"
#include "framework/controls/help_context.h"
#include "shell/help/help_key_filter.h"
#include "shell/help/help_window.h"

namespace tsx {

void InstallHelpViewer()
{
  // The help file the requests name is the program's help, whose pages are the HELP folder of
  // the program folder; the window finds them there, so a request can name nothing else.
  SetHelpTopicHandler(
      [](const std::string&, int32_t context) { HelpWindow().ShowContext(context); });
  SetHelpCommandHandler([](const std::string&, THelpCommand command) {
    switch (command) {
    case THelpCommand::Contents:
      HelpWindow().ShowContents();
      break;
    case THelpCommand::Search:
      HelpWindow().ShowSearch();
      break;
    case THelpCommand::UsingHelp:
      HelpWindow().ShowUsingHelp();
      break;
    }
  });
  InstallHelpKeyFilter();
}

} // namespace tsx
