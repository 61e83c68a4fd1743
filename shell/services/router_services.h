#pragma once
// What the program asks of the router outside its commands: the silent net optimisation of idle
// moments. The router installs its own at start-up; until then there is nothing to optimise.
#include "platform/installed_service.h"

#include <memory>

namespace tsx {

class TAfxDocument;

class TRouterServices
{
public:
  virtual ~TRouterServices() = default;
  // The Auto Optimize switch (on at start).
  virtual bool AutoOptimizeNets() { return true; }
  // Removes duplicate connections and the longest of every short loop; silent: no messages.
  virtual void RunOptimizeNets(TAfxDocument& document, bool silent) {}
};

inline TRouterServices& RouterServices()
{
  return TInstalledService<TRouterServices>::Get();
}
inline std::unique_ptr<TRouterServices> InstallRouterServices(std::unique_ptr<TRouterServices> s)
{
  return TInstalledService<TRouterServices>::Install(std::move(s));
}

} // namespace tsx
