#pragma once
// The printer's page as the documents fit themselves to it: the paper size and the printable
// area in millimetres. The printing layer installs the real printer's figures; without a printer
// the page is an A4 sheet, printable to its edges.
#include "platform/types.h"

#include <functional>
#include <optional>

namespace tsx {

struct TPrinterPage
{
  TPoint sizeMm{210, 297};
  // Where the printer can print, on the page: (offset x, offset y, offset x + printable width,
  // offset y + printable height).
  TRect printableMm{0, 0, 210, 297};
};

// True when a printer is installed.
bool PrinterAvailable();
// The installed printer's page; an A4 sheet printable to its edges without one.
TPrinterPage GetPrinterPage();
// The paper size of the installed printer, else an A4 sheet. The wait cursor is left as it was.
TPoint GetPrinterPageSize();
// The printable area, in millimetres on the page, for a page of that size: the printer's, or
// without a printer the whole page.
TRect GetPrintableArea(TPoint sizeMm);
// Nil, or a source answering nothing, means no printer.
void SetPrinterPageSource(std::function<std::optional<TPrinterPage>()> source);

} // namespace tsx
