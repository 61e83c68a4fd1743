/*
 * Makes a pop-up's items stand for commands of the command table. A binding lives in dynamic
 * properties on the QAction: the command's name, its hint and the item's own enabled state. Bind
 * writes them and connects the item, and ShowBinding works out the visible state and hint from
 * them, again each time a watched menu opens. Choosing an item looks its command up by name at
 * that moment, so handlers may be set or replaced after binding.
 */
#include "shell/main_window/popup_binding.h"

#include "framework/controls/help_context.h"
#include "framework/controls/menu_options.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_table.h"
#include "shell/options/menu_registry.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

namespace tsx {

namespace {

constexpr const char* CommandProperty = "popupCommand";
constexpr const char* HintProperty = "popupHint";
constexpr const char* OwnEnabledProperty = "popupEnabled";
constexpr const char* WatchedProperty = "popupBindingsWatched";

// An item that was never given a state of its own counts as enabled.
bool OwnEnabled(const QAction& item)
{
  const QVariant v = item.property(OwnEnabledProperty);
  return !v.isValid() || v.toBool();
}

// A bound item is enabled as its own state says while its command has a handler; without one
// its hint says why it is disabled.
void ShowBinding(QAction& item)
{
  const std::string command = BoundCommand(item);
  // A watched menu passes all its items through here; those without a command keep their state and
  // hint.
  if (command.empty()) return;
  const bool handled = HasCommandHandler(command);
  item.setEnabled(handled && OwnEnabled(item));
  // Drops the shortcut text and the mnemonic mark: "&Copy\tCtrl+C" is named "Copy" in the hint.
  const QString caption = item.text().section('\t', 0, 0).remove('&');
  item.setStatusTip(handled ? item.property(HintProperty).toString()
                            : QString::fromStdString(NotAvailableHint(caption.toStdString())));
}

// Handlers arrive while the program starts (and again with each new main window): each menu that
// holds a bound item brings its items up to date whenever it opens.
void WatchMenusOf(QAction& item)
{
  // Finds only menus the item is already in, so add the item to its menu before binding it.
  for (QObject* o : item.associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(o);
    // The mark on the menu keeps a second bound item from connecting it again.
    if (!menu || menu->property(WatchedProperty).toBool()) continue;
    menu->setProperty(WatchedProperty, true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
      for (QAction* a : menu->actions())
        ShowBinding(*a);
    });
  }
}

const TCommandLine* LineOf(const char* command)
{
  const TCommandLine* line = FindCommandLine(command);
  // Stops only builds with assertions on; in others the null is returned and callers leave the
  // item unchanged.
  Q_ASSERT_X(line, "popup binding", command); // a pop-up names only commands of the table
  return line;
}

void CopyLabels(QAction& item, const TCommandLine& line)
{
  SetActionHelpContext(&item, line.HelpContext);
  item.setProperty(HintProperty, QString::fromLatin1(line.Hint));
  item.setStatusTip(QString::fromLatin1(line.Hint));
}

void Bind(QAction& item, const char* command, const char* caption, const char* shortcutText)
{
  const TCommandLine* line = LineOf(command);
  if (!line) return;
  CopyLabels(item, *line);
  if (caption) item.setText(PopupCaption(caption, shortcutText));
  if (line->Flags & cfCheckable) item.setCheckable(true);
  // Must be read before the property is set. An item bound again gets the new command but no
  // second connection, which would run the command twice; the existing one reads the name when
  // triggered.
  const bool first = !item.property(CommandProperty).isValid();
  item.setProperty(CommandProperty, QString::fromLatin1(command));
  if (first)
    QObject::connect(&item, &QAction::triggered, &item, [a = &item] {
      const std::string bound = BoundCommand(*a);
      if (!bound.empty()) RunCommand(bound);
    });
  WatchMenusOf(item);
  // Comes last because it reads the text and command set above and may replace the hint with the
  // one for a missing handler.
  ShowBinding(item);
}

} // namespace

QString PopupCaption(const char* caption, const char* shortcutText)
{
  QString text = QString::fromLatin1(caption);
  if (shortcutText && *shortcutText) text += '\t' + QString::fromLatin1(shortcutText);
  return text;
}

void CopyMenuCommand(QAction& item, const char* command, const char* shortcutText)
{
  // Cuts off any shortcut text already there, so binding again does not add a second one.
  const QString own = item.text().section('\t', 0, 0);
  Bind(item, command, own.toLatin1().constData(), shortcutText);
}

void CopyMenuCommandWithCaption(QAction& item, const char* command, const char* shortcutText)
{
  const TCommandLine* line = LineOf(command);
  Bind(item, command, line ? line->Caption : nullptr, shortcutText);
}

void CopyMenuLabels(QAction& item, const char* command)
{
  const TCommandLine* line = LineOf(command);
  if (!line) return;
  CopyLabels(item, *line);
  item.setText(QString::fromLatin1(line->Caption));
}

std::string BoundCommand(const QAction& item)
{
  return item.property(CommandProperty).toString().toStdString();
}

void EnablePopupItem(QAction& item, bool enabled)
{
  // Stored before ShowBinding, which reads it; a state set while the command has no handler thus
  // takes effect once it has one.
  item.setProperty(OwnEnabledProperty, enabled);
  if (BoundCommand(item).empty())
    item.setEnabled(enabled);
  else
    ShowBinding(item);
}

bool OpenPopup(QMenu& menu, const std::string& entry, const QPoint& at)
{
  // The object pop-up stands for one entry per kind of object, so the entry's own mark decides.
  const TAfxOptionsMenuDetails* record = FindMenuOptions(entry);
  // With a registry record its MenuAvailable alone decides; the menu's own setting is asked only
  // when there is none.
  if (record ? !record->MenuAvailable : !PopupOpensOnRightClick(menu)) return false;
  ApplyPopupAvailability(entry);
  menu.popup(at);
  return true;
}

void ApplyAvailabilityOnOpening(QMenu& menu, const std::string& entry)
{
  // The entry is captured by value, as the connection outlives the caller's string.
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [entry] { ApplyPopupAvailability(entry); });
}

} // namespace tsx
