#pragma once
// F1 outside the document windows: the help topic of the highlighted item of an open menu, or of
// the focused control or its window (the first context going outwards), else in the main window
// the help contents. A document window answers F1 itself, and its tool sees the key too, so the
// key passes on there.
#include <QObject>

namespace tsx {

class THelpKeyFilter : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Puts the filter on the application once; does nothing without an application object.
void InstallHelpKeyFilter();

} // namespace tsx
