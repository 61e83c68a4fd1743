#pragma once
// What the PCB tools ask of the router: to route one connection at once, and the length measure
// of a connection. The router installs its own at start-up; until then no route is ever found and
// the connection stays as drawn.
#include "pcb/nets/connection_length.h"
#include "platform/installed_service.h"
#include "platform/types.h"

#include <cstdint>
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
  // The net lists' measure (pcb/nets/connection_length.h) unless the router has its own.
  virtual int16_t ConnectionLength(TPoint a, TPoint b) { return tsx::ConnectionLength(a, b); }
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
