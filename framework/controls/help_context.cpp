/*
 * Stores a help number as a dynamic property on widgets and actions, and passes a non-zero number
 * with the help file's name to one process-wide handler. A property that was never set reads as 0,
 * so "none" and 0 are the same thing throughout.
 */
#include "framework/controls/help_context.h"

#include "framework/app/afx_hook.h"

#include <QAction>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace tsx {

namespace {
constexpr const char* HelpContextProperty = "HelpContext";
THelpTopicHandler& Handler()
{
  static THelpTopicHandler h;
  return h;
}
} // namespace

void SetHelpContext(QWidget* widget, int32_t context)
{
  if (widget) widget->setProperty(HelpContextProperty, context);
}

int32_t HelpContext(const QWidget* widget)
{
  return widget ? widget->property(HelpContextProperty).toInt() : 0;
}

int32_t FindHelpContext(const QWidget* widget)
{
  for (; widget; widget = widget->parentWidget())
    if (const int32_t c = HelpContext(widget)) return c;
  return 0;
}

void SetActionHelpContext(QAction* item, int32_t context)
{
  if (item) item->setProperty(HelpContextProperty, context);
}

int32_t ActionHelpContext(const QAction* item)
{
  return item ? item->property(HelpContextProperty).toInt() : 0;
}

THelpTopicHandler SetHelpTopicHandler(THelpTopicHandler handler)
{
  // After the swap the parameter holds the previous handler, which goes back to the caller so that
  // it can be reinstated later.
  std::swap(Handler(), handler);
  return handler;
}

void ShowHelpTopic(int32_t context)
{
  if (context != 0 && Handler()) Handler()(ApplicationHook().GetHelpFileName(), context);
}

} // namespace tsx
