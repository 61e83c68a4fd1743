// The Help menu's commands reach the help through the installed handler, each as its own
// request and with the help file the hook names; without a handler they do nothing.
#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/help_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tsx {

TEST(HelpCommands, EachHelpCommandReachesTheHandlerWithTheHelpFile)
{
  InitHookUnit();
  std::vector<THelpCommand> seen;
  std::vector<std::string> files;
  const THelpCommandHandler previous =
      SetHelpCommandHandler([&](const std::string& file, THelpCommand command) {
        seen.push_back(command);
        files.push_back(file);
      });
  AfxApp.HelpContents();
  AfxApp.HelpSearch();
  AfxApp.HelpUsingHelp();
  SetHelpCommandHandler(previous);
  EXPECT_EQ(seen, (std::vector<THelpCommand>{THelpCommand::Contents, THelpCommand::Search,
                                             THelpCommand::UsingHelp}));
  ASSERT_EQ(files.size(), 3u);
  for (const std::string& file : files)
    EXPECT_EQ(file, ApplicationHook().GetHelpFileName());

  // With the handler gone the commands are harmless.
  AfxApp.HelpContents();
  EXPECT_EQ(seen.size(), 3u);
}

} // namespace tsx
