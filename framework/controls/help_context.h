#pragma once
// Help contexts of windows, controls and menu items, and opening a topic of the application's
// help file. A context is a dynamic property, so any widget or menu item can carry one.
#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QWidget;

namespace tsx {

void SetHelpContext(QWidget* widget, int32_t context);
int32_t HelpContext(const QWidget* widget);
// The first non-zero context of the widget and its parents going outwards; 0 when none has one.
int32_t FindHelpContext(const QWidget* widget);
// A menu item's context, kept the same way; F1 on the highlighted item of an open menu shows it.
void SetActionHelpContext(QAction* item, int32_t context);
int32_t ActionHelpContext(const QAction* item);

// Shows a topic of the help file the hook names. The help viewer installs the handler; without
// one a request does nothing.
using THelpTopicHandler = std::function<void(const std::string& helpFile, int32_t context)>;
THelpTopicHandler SetHelpTopicHandler(THelpTopicHandler handler);
void ShowHelpTopic(int32_t context);

} // namespace tsx
