#pragma once
// The router's exception classes: the user's Escape abort and the failures a grid or a retrace
// can meet.
#include "platform/exceptions.h"

namespace tsx {

// Raised when the user presses Escape during a search; silent, like the program's other aborts.
class EARAbort : public EAbort
{
};

// A grid that cannot be made (no row or column, or too large).
class ERouteGridError : public ETsxError
{
public:
  explicit ERouteGridError(const std::string& message) : ETsxError(message) {}
};

// The direction planes do not lead back to the path's start: a diagnostic, never a user error.
class ERouteRetraceError : public ETsxError
{
public:
  explicit ERouteRetraceError(const std::string& message) : ETsxError(message) {}
};

} // namespace tsx
