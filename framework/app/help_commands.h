#pragma once
// The Help menu's requests of the application's help: its contents, its search and the page on
// using it. The help viewer installs the handler at start-up; without one a request does nothing.
#include <functional>
#include <string>

namespace tsx {

enum class THelpCommand {
  Contents,
  Search,
  UsingHelp,
};

using THelpCommandHandler = std::function<void(const std::string& helpFile, THelpCommand command)>;
// Returns the previous handler.
THelpCommandHandler SetHelpCommandHandler(THelpCommandHandler handler);
// Hands the command to the handler with the help file the hook names.
void RunHelpCommand(THelpCommand command);

} // namespace tsx
