/*
 * Keeps one handler for the whole program and passes each mark to it, dropping the mark while the
 * handler is empty.
 */
#include "pcb/copper/pcb_tool_marks.h"

#include <utility>

namespace tsx {

namespace {
TPcbToolMarkHandler& Handler()
{
  static TPcbToolMarkHandler handler;
  return handler;
}
} // namespace

TPcbToolMarkHandler SetPcbToolMarkHandler(TPcbToolMarkHandler handler)
{
  std::swap(Handler(), handler);
  return handler;
}

void MarkPcbTool(TAfxTool& tool, bool current)
{
  if (Handler()) Handler()(tool, current);
}

} // namespace tsx
