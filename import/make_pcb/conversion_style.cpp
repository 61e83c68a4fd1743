/*
 * Turns the conversion's style choice into a display style by table look-up and has the shell
 * service apply it to the layout's view.
 */
#include "import/make_pcb/conversion_style.h"

#include "import/make_pcb/conversion_layout.h"
#include "import/make_pcb/make_pcb_shell_service.h"

#include <iterator>

namespace tsx {

namespace {

// Display styles of the layout for the conversion's style choices 0..4.
constexpr int16_t ConversionDisplayStyles[] = {0, 1, 2, 4, 5};

} // namespace

int ConversionDisplayStyle(int styleChoice)
{
  // The table skips 3, so choice 3 gives style 4; choices -1 and 5 give 0.
  if (styleChoice < 0 || styleChoice >= int(std::size(ConversionDisplayStyles))) return 0;
  return ConversionDisplayStyles[styleChoice];
}

void ApplyConversionStyle(TConversionLayout& layout)
{
  if (!layout.PcbView) return;
  MakePcbShellService().ApplyDisplayStyle(*layout.PcbView,
                                          int16_t(ConversionDisplayStyle(layout.Options.Style)));
}

} // namespace tsx
