#include "platform/ui/afx_application.h"

#include "platform/ui/event_guard.h"

namespace tsx {

TAfxApplication::TAfxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAfxApplication::notify(QObject* receiver, QEvent* event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The event counts as not handled; the handler has been told.
    ReportCurrentException(receiver);
    return false;
  }
}

} // namespace tsx
