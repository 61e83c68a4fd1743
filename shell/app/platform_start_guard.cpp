/*
 * Holds back the toolkit's messages while a guard exists. A fatal one ends the program with
 * FailureLine and code 1; the others wait in a list under a lock until the destructor replays them
 * to the earlier handler. The list is shared by the whole program, so guards must not overlap.
 */
#include "shell/app/platform_start_guard.h"

#include <QStringList>

#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace tsx {

namespace {

struct THeldMessage
{
  QtMsgType type;
  QString category, text;
};

std::mutex heldLock;
QList<THeldMessage> held;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (type == QtFatalMsg) {
    // The toolkit aborts after this handler returns: the platform could not be opened.
    const QByteArray line = (TPlatformStartGuard::FailureLine() + '\n').toLocal8Bit();
    std::fputs(line.constData(), stderr);
    // _exit does not flush stdio.
    std::fflush(stderr);
    ::_exit(1);
  }
  const std::lock_guard lock(heldLock);
  held.push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
}

} // namespace

TPlatformStartGuard::TPlatformStartGuard() : previous_(qInstallMessageHandler(HoldMessage)) {}

TPlatformStartGuard::~TPlatformStartGuard()
{
  // Restored first, and the replay runs outside the lock, because a handler that logs again would
  // otherwise come back to HoldMessage.
  qInstallMessageHandler(previous_);
  QList<THeldMessage> messages;
  {
    const std::lock_guard lock(heldLock);
    messages.swap(held);
  }
  for (const THeldMessage& m : messages) {
    const QByteArray category = m.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    if (previous_)
      previous_(m.type, context, m.text);
    else
      qt_message_output(m.type, context, m.text);
  }
}

// Names the Wayland display when that platform is chosen, or when DISPLAY is empty and the
// platform is not xcb.
QString TPlatformStartGuard::FailureLine()
{
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  QString display = qEnvironmentVariable("DISPLAY");
  if (platform.startsWith("wayland") || (display.isEmpty() && !platform.startsWith("xcb")))
    display = qEnvironmentVariable("WAYLAND_DISPLAY");
  return "tessarix: cannot open a window on the display " +
         (display.isEmpty() ? QStringLiteral("(none named)") : "'" + display + "'");
}

} // namespace tsx
