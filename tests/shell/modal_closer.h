#pragma once
// Closes every modal dialog and pop-up menu soon after it opens, as a user pressing Escape would,
// so that a test driving the main window is never stopped by a question, a message or a menu.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace tsx {

class TModalCloser
{
public:
  explicit TModalCloser(int intervalMs = 20)
  {
    // A modal dialog runs its own event loop, in which the timer keeps firing.
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOne(); });
    timer_.start(intervalMs);
  }
  int Closed() const { return closed_; }

private:
  void CloseOne()
  {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      ++closed_;
      return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
      ++closed_;
    }
  }

  QTimer timer_;
  int closed_ = 0;
};

} // namespace tsx
