#pragma once
// One installed implementation of a service interface whose default bodies answer "not
// available": a lower layer declares the interface, a higher one installs its own at start-up,
// tests install recorders. The slot owns what is installed.
#include <memory>
#include <utility>

namespace tsx {

template <class T> class TInstalledService
{
public:
  // The installed implementation, else the interface's own defaults.
  static T& Get()
  {
    static T defaults;
    return Slot() ? *Slot() : defaults;
  }
  // Returns the previous one (nil when none was installed); nil goes back to the defaults.
  static std::unique_ptr<T> Install(std::unique_ptr<T> service)
  {
    std::swap(Slot(), service);
    return service;
  }

private:
  static std::unique_ptr<T>& Slot()
  {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

} // namespace tsx
