#pragma once
// Runs a message box the way a user meets it: the box is shown modally and the given action
// acts on it once it is up; a box the action left open is closed with StayedOpen.
#include "framework/controls/message_form.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace tsx {

constexpr int16_t StayedOpen = -1;

using TBoxAction = std::function<void(QDialog* box)>;

// Acts on the next modal box once the event loop shows it.
inline void WhenBoxShows(TBoxAction action)
{
  QTimer::singleShot(0, [action] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    action(box);
    if (box->isVisible()) box->done(StayedOpen);
  });
}

// Where a user's key goes: the focused control of the box, else the box.
inline QWidget* KeyTarget(QDialog* box)
{
  QWidget* focus = QApplication::focusWidget();
  return focus && focus->window() == box ? focus : box;
}

class TDialogsInstalled
{
public:
  TDialogsInstalled()
  {
    previous_ = SetMessageBoxHandler(nullptr);
    InstallMessageBoxDialogs();
  }
  ~TDialogsInstalled() { SetMessageBoxHandler(previous_); }

private:
  TMessageBoxHandler previous_;
};

} // namespace tsx
