/*
 * Joins commands to their menu items and buttons through two tables keyed by command name, one of
 * handlers and one of actions, so either side may arrive first. Whichever of BindCommandAction and
 * SetCommandHandler comes second finds the other's entry and enables the action. A trigger looks
 * its handler up by name at that moment, so a replaced handler needs no new binding.
 */
#include "shell/main_window/command_handlers.h"

#include <QAction>
#include <QActionGroup>
#include <QPointer>

#include <map>
#include <vector>

namespace tsx {

namespace {

struct TCommandBindings
{
  std::map<std::string, TCommandHandler> handlers;
  // An entry turns null when its action is destroyed, and SetCommandHandler skips it.
  std::map<std::string, std::vector<QPointer<QAction>>> actions;
  // Its actions cannot be enabled, whoever enables commands by name or number.
  QPointer<QActionGroup> unavailable;
};

QPointer<QAction>& Sender()
{
  static QPointer<QAction> sender;
  return sender;
}

TCommandBindings& Bindings()
{
  static TCommandBindings bindings;
  return bindings;
}

constexpr const char* HintProperty = "CommandHint";
constexpr const char* ToolTipProperty = "CommandToolTip";
constexpr const char* HomeGroupProperty = "CommandHomeGroup";

void ShowAvailable(QAction& action)
{
  // The action must leave the disabled group first, as that group would keep it disabled.
  if (action.actionGroup() && action.actionGroup() == Bindings().unavailable) {
    action.setActionGroup(nullptr);
    if (auto* home = qobject_cast<QActionGroup*>(action.property(HomeGroupProperty).value<QObject*>()))
      home->addAction(&action);
  }
  // Set afresh: the group's disabling left the action's own value as it was.
  action.setEnabled(false);
  action.setEnabled(true);
  action.setStatusTip(action.property(HintProperty).toString());
  action.setToolTip(action.property(ToolTipProperty).toString());
}

void ShowUnavailable(QAction& action, QObject& owner)
{
  TCommandBindings& b = Bindings();
  // Made on first need and owned by that caller's owner; it turns null when that owner is
  // destroyed.
  if (!b.unavailable) {
    b.unavailable = new QActionGroup(&owner);
    b.unavailable->setObjectName("UnavailableCommands");
    b.unavailable->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    b.unavailable->setEnabled(false);
  }
  // An action is in one group at a time, so its own group is noted before addAction below moves
  // it.
  if (action.actionGroup() && action.actionGroup() != b.unavailable)
    action.setProperty(HomeGroupProperty, QVariant::fromValue<QObject*>(action.actionGroup()));
  b.unavailable->addAction(&action);
  action.setEnabled(false);
  QString caption = action.property(ToolTipProperty).toString();
  // For example, "&Pad...\tCtrl+P" becomes "Pad...", and the hint reads "Pad is not available
  // yet".
  if (caption.isEmpty()) caption = action.text().remove('&').section('\t', 0, 0);
  const QString hint = QString::fromStdString(NotAvailableHint(caption.toStdString()));
  action.setStatusTip(hint);
  action.setToolTip(hint);
}

} // namespace

std::string NotAvailableHint(const std::string& caption)
{
  std::string text = caption;
  // The size test leaves a caption of just "..." as it is.
  while (text.size() > 3 && text.compare(text.size() - 3, 3, "...") == 0)
    text.resize(text.size() - 3);
  return text + " is not available yet";
}

QAction* SetCommandHandler(const std::string& name, TCommandHandler handler)
{
  TCommandBindings& b = Bindings();
  b.handlers[name] = std::move(handler);
  QAction* first = nullptr;
  for (const QPointer<QAction>& a : b.actions[name]) {
    if (!a) continue;
    ShowAvailable(*a);
    // The menu item comes first: menus are bound before toolbars.
    if (!first) first = a;
  }
  return first;
}

bool HasCommandHandler(const std::string& name)
{
  const auto& handlers = Bindings().handlers;
  const auto it = handlers.find(name);
  // A stored but empty function counts as no handler.
  return it != handlers.end() && it->second;
}

TCommandHandler CommandHandler(const std::string& name)
{
  const auto& handlers = Bindings().handlers;
  const auto it = handlers.find(name);
  return it == handlers.end() ? TCommandHandler() : it->second;
}

void RunCommand(const std::string& name)
{
  const auto& handlers = Bindings().handlers;
  const auto it = handlers.find(name);
  if (it == handlers.end() || !it->second) return;
  // A copy: the handler may replace itself.
  const TCommandHandler handler = it->second;
  handler();
}

QAction* CommandSender()
{
  return Sender();
}

void BindCommandAction(QAction& action, const std::string& name, QObject& owner)
{
  // Saved only once: ShowUnavailable overwrites the hints, and a second binding would otherwise
  // save its text as the original.
  if (!action.property(HintProperty).isValid()) action.setProperty(HintProperty, action.statusTip());
  if (!action.property(ToolTipProperty).isValid())
    action.setProperty(ToolTipProperty, action.toolTip());
  Bindings().actions[name].push_back(&action);
  QObject::connect(&action, &QAction::triggered, &action, [name, a = &action] {
    // Kept and put back: a handler may trigger another command.
    const QPointer<QAction> outer = Sender();
    Sender() = a;
    RunCommand(name);
    Sender() = outer;
  });
  if (HasCommandHandler(name))
    ShowAvailable(action);
  else
    ShowUnavailable(action, owner);
}

void ForgetCommandActions()
{
  TCommandBindings& b = Bindings();
  // Handlers stay, so a new window's actions are enabled as they are bound.
  b.actions.clear();
  b.unavailable = nullptr;
}

} // namespace tsx
