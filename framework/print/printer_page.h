#pragma once
// The printer's page as the documents fit themselves to it: the paper size and the printable
// margins in millimetres. The printing layer installs the real printer's figures; until then an
// A4 page with 5 mm margins stands in.
#include "platform/types.h"

#include <functional>

namespace tsx {

struct TPrinterPage
{
  TPoint sizeMm{210, 297};
  TRect marginsMm{5, 5, 5, 5}; // left, top, right, bottom widths
};

TPrinterPage GetPrinterPage();
void SetPrinterPageSource(std::function<TPrinterPage()> source);

} // namespace tsx
