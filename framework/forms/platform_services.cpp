/*
 * Fills the framework's callback slots with Qt implementations and forwards application events to
 * AfxApp. InstallPlatformServices sets most handlers at once, but only registers
 * ConnectApplicationEvents, which attaches idle work, keys and activation when the connector is
 * run. Key events pass through KeyMessagesOf, and failures to write settings end in a message box.
 */
#include "framework/forms/platform_services.h"

#include "framework/app/afx_app.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/forms/file_dialogs.h"
#include "framework/forms/key_messages.h"
#include "framework/print/ui/qt_print_platform.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/idle_hook.h"
#include "platform/ui/key_pre_filter.h"
#include "platform/ui/override_cursor.h"
#include "platform/ui/widget_redraw.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tsx {

namespace {
bool HandleKey(QWindow*, QKeyEvent* event)
{
  bool handled = false;
  // Messages are offered in order and the first one handled ends the loop, so a handled key-down
  // also keeps its character message from the hook.
  for (TMessage message : KeyMessagesOf(*event)) {
    AfxApp.AppMessage(message, handled);
    if (handled) return true;
  }
  return false;
}

bool RunIdle()
{
  bool done = true;
  AfxApp.AppIdle(QCoreApplication::instance(), done);
  // The hook reports that it is done; the callback's result is the opposite, so an untouched done
  // gives false.
  return !done;
}

void ConnectApplicationEvents()
{
  SetIdleCallback(RunIdle);
  SetKeyPreFilter(HandleKey);
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // Without a GUI application the idle and key callbacks stay installed; only activation is not
  // followed.
  if (!app) return;
  // Only the changes between active and not: suspended and hidden count as not active.
  static bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
  QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState s) {
    const bool now = s == Qt::ApplicationActive;
    if (now == active) return;
    active = now;
    if (now)
      AfxApp.AppActivate();
    else
      AfxApp.AppDeactivate();
  });
}
} // namespace

void InstallPlatformServices()
{
  SetEventExceptionHandler(
      [](QObject* receiver, const std::exception& e) { AfxApp.AppException(receiver, e); });
  SetWaitCursorHandler(ShowOverrideWaitCursor);
  // Only these two fields: the main window fills in the others the same way.
  TMainWindowHandlers handlers = SetMainWindowHandlers({});
  // The handlers were taken out by installing an empty set; they must be put back below, or the
  // main window would be left with none.
  handlers.UpdateNow = PaintPendingUpdates;
  handlers.SetRedraw = SetWidgetRedraw;
  SetMainWindowHandlers(handlers);
  SetAfxEventsConnector(ConnectApplicationEvents);
  InstallFileDialogs();
  InstallQtPrintPlatform();
  InstallShellLook();
  SetIniWriteFailureHandler([](const std::string& fileName, const std::string& reason) {
    std::string text = "Unable to save the settings in '" + NativeTextToString(fileName) + "'.";
    if (!reason.empty()) text += " " + NativeTextToString(reason);
    ShowMessageBox(text, mkError, mbOK);
  });
}

} // namespace tsx
