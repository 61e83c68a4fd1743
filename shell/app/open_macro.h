#pragma once
// The text another program sends to have a file opened: one line "[open("path")]", each double
// quote of the path doubled as macro strings write it. An empty request only brings the running
// window to the front.
#include <optional>
#include <string>

namespace tsx {

// The path of a well-formed open request; nothing for anything else. The line must be exactly
// the opening, a non-empty path without control characters whose quotes are doubled, and the
// closing; one line break may follow. Whatever the path's length, it is kept whole.
std::optional<std::string> ParseOpenMacro(const std::string& text);
// The request that ParseOpenMacro reads back as exactly the path; nothing for a path that one
// line cannot carry (empty, or holding a control character).
std::optional<std::string> OpenMacroText(const std::string& path);

} // namespace tsx
