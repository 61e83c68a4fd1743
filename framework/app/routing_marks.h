#pragma once
// The marks through which the router and the application share the Escape key: while a routing
// search runs, Escape belongs to the router's poll and must not also reach the current tool.
namespace tsx {

// Set by the router at the start of every search; the application swallows Escape while it is.
extern bool RoutingInProgress;
// Set by the routing commands when routing returned; the next idle moment clears both marks.
extern bool RoutingFinished;

} // namespace tsx
