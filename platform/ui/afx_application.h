#pragma once
// The program's application object: an exception that escapes the delivery of any event reaches
// the installed event-exception handler instead of unwinding through Qt, and the loop goes on.
#include <QApplication>

namespace tsx {

class TAfxApplication : public QApplication
{
  Q_OBJECT
public:
  TAfxApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tsx
