/*
 * Answers a plain F1 press for the whole application from an event filter. An open menu is tried
 * first, then the help context found from the receiving widget, then the main window's contents.
 * Returning true consumes the key; false lets it travel on, so every case without an answer must
 * return false.
 */
#include "shell/help/help_key_filter.h"

#include "framework/app/afx_hook.h"
#include "framework/controls/help_context.h"
#include "framework/forms/document_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

namespace tsx {

namespace {
// The search starts at the widget itself, so a document form counts as inside itself.
bool InsideDocumentForm(const QWidget* widget)
{
  for (; widget; widget = widget->parentWidget())
    if (qobject_cast<const TAfxDocumentForm*>(widget)) return true;
  return false;
}
} // namespace

bool THelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 ||
      (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (auto* menu = qobject_cast<QMenu*>(widget)) {
    const int32_t context = ActionHelpContext(menu->activeAction());
    // An item without a context leaves the menu open and the key unconsumed.
    if (!context) return false;
    // The menus close first, as choosing an item would close them.
    while (QWidget* popup = QApplication::activePopupWidget())
      popup->close();
    ShowHelpTopic(context);
    return true;
  }
  if (!widget || InsideDocumentForm(widget)) return false;
  // A key the focused control passes on reaches its parents too; only its first receiver counts.
  if (QWidget* focus = QApplication::focusWidget();
      focus && focus != widget && widget->isAncestorOf(focus))
    return false;
  if (const int32_t context = FindHelpContext(widget)) {
    ShowHelpTopic(context);
    return true;
  }
  // Reached only when no context was found; in a window that is not a main window the key passes
  // on.
  if (qobject_cast<QMainWindow*>(widget->window())) {
    ApplicationHook().HelpContents();
    return true;
  }
  return false;
}

void InstallHelpKeyFilter()
{
  // The pointer clears itself when the application deletes the filter, so a later application
  // object gets a new one.
  static QPointer<THelpKeyFilter> filter;
  if (filter || !qApp) return;
  filter = new THelpKeyFilter(qApp);
  qApp->installEventFilter(filter);
}

} // namespace tsx
