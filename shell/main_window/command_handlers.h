#pragma once
// The handlers of the command table's commands, keyed by the command's name. A part of the
// program connects its command with one call; a command without a handler stays disabled and
// its hint says that it is not available yet, so that nothing ever does nothing silently.
#include <functional>
#include <string>

class QAction;
class QObject;

namespace tsx {

using TCommandHandler = std::function<void()>;

// Connects the handler to the command's menu items and toolbar buttons, which become enabled
// and show their own hints again. Answers the command's menu item, else its first button, else
// nil. A second call replaces the handler.
QAction* SetCommandHandler(const std::string& name, TCommandHandler handler);
bool HasCommandHandler(const std::string& name);
// The command's handler; empty when it has none.
TCommandHandler CommandHandler(const std::string& name);
// Runs the command's handler; a command without one does nothing.
void RunCommand(const std::string& name);
// While a handler runs: the menu item or button whose trigger runs it, else nil. Lets one
// command shared by two buttons tell them apart.
QAction* CommandSender();

// The action runs the command when triggered and shows whether the command has a handler. The
// owner holds what keeps the commands without a handler disabled. An action of a group of its
// own is bound once it is in the group, and goes back to it when the handler arrives.
void BindCommandAction(QAction& action, const std::string& name, QObject& owner);
// The status-bar hint of a command that has no handler yet.
std::string NotAvailableHint(const std::string& caption);
// Forgets the bound actions, not the handlers: a new main window binds its own.
void ForgetCommandActions();

} // namespace tsx
