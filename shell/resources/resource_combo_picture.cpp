/*
 * Renders the combo-box picture and passes it straight to the toolbar framework, without testing
 * the result.
 */
#include "shell/resources/resource_combo_picture.h"

#include "framework/controls/svg_picture.h"
#include "framework/controls/toolbar_combo_picture.h"

namespace tsx {

void InstallResourceComboPicture()
{
  SetToolbarComboPicture(RenderSvgPicture(":/pictures/combo_box.svg", ToolbarComboPictureSize));
}

} // namespace tsx
