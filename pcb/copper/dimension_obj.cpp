/*
 * Provides the single shared dimension tool, whose activation only sets the cursor, blanks the
 * hint and marks the tool as current.
 */
#include "pcb/copper/dimension_obj.h"

#include "pcb/copper/pcb_tool_marks.h"

namespace tsx {

TDimensionTool& DimensionTool()
{
  static TDimensionTool tool;
  return tool;
}

void TDimensionTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint("");
  MarkPcbTool(*this, true);
}

void TDimensionTool::Deactivate()
{
  TAfxTool::Deactivate();
  MarkPcbTool(*this, false);
}

} // namespace tsx
