/*
 * Creates a menu action, owned by the menu, and sets only those optional attributes that are
 * given; the text arguments must not be nil, as they are dereferenced.
 */
#include "library/window/ui/library_menu_item.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace tsx {

QAction* AddLibraryMenuItem(QMenu& menu, const char* name, const char* caption,
                            const char* shortcut, int32_t helpContext, const char* hint)
{
  QAction* action = menu.addAction(QString::fromLatin1(caption));
  action->setObjectName(name);
  if (*shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  // Stored as a dynamic property; with 0 the property stays unset.
  if (helpContext) action->setProperty("HelpContext", helpContext);
  if (*hint) action->setStatusTip(QString::fromLatin1(hint));
  return action;
}

} // namespace tsx
