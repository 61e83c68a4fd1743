#pragma once
// What the PCB tools ask of the router: to route one connection at once. The router installs its
// own at start-up; until then no route is ever found and the connection stays as drawn. (The
// length measure of a connection is a plain function of the net lists, pcb/nets.)
#include "platform/installed_service.h"

#include <memory>

namespace tsx {

class TAfxDocument;
class TNetObj;

class TRouteConnectionService
{
public:
  virtual ~TRouteConnectionService() = default;
  // Routes the connection between the net's two ends with the single-connection options, under
  // the wait cursor. On success the route's tracks and vias are in the document and the net is
  // marked routed; when no route is found the router deletes the net and says why. The user's
  // Escape passes on as the router's abort exception. The default finds no route and leaves the
  // net where it is, without a message.
  virtual void RouteRuvirIruvi(TAfxDocument& document, TNetObj& net) {}
};

inline TRouteConnectionService& RouteConnectionService()
{
  return TInstalledService<TRouteConnectionService>::Get();
}
inline std::unique_ptr<TRouteConnectionService>
InstallRouteConnectionService(std::unique_ptr<TRouteConnectionService> s)
{
  return TInstalledService<TRouteConnectionService>::Install(std::move(s));
}

} // namespace tsx
