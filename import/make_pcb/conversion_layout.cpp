/*
 * Supplies the layout's constructor and destructor, and an error box shown with the wait cursor
 * suspended.
 */
#include "import/make_pcb/conversion_layout.h"

#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "pcb/circuit/schematic_conversion.h"

namespace tsx {

// Defined here, where TAfxDocument is complete, because the owning Item pointer needs the full
// type to delete it.
TConversionLayout::TConversionLayout() = default;
TConversionLayout::~TConversionLayout() = default;

void ShowImportError(const std::string& text)
{
  const int16_t waits = SuspendWaitCursor();
  ShowConversionError(text);
  ResumeWaitCursor(waits);
}

} // namespace tsx
