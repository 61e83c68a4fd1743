#pragma once
// Runs a step on the first modal dialog of a class as soon as it is up, from the dialog's own
// event loop, as a user would act on it once it shows.
#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

namespace tsx {

template <class T> class TWhenModal
{
public:
  explicit TWhenModal(std::function<void(T&)> step) : step_(std::move(step))
  {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
        timer_.stop();
        ran_ = true;
        step_(*dialog);
      }
    });
    timer_.start(10);
  }
  bool Ran() const { return ran_; }

private:
  std::function<void(T&)> step_;
  QTimer timer_;
  bool ran_ = false;
};

} // namespace tsx
