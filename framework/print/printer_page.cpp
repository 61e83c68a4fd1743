/*
 * Answers questions about the printer's page by asking the installed source afresh on each call;
 * nothing is cached here.
 */
#include "framework/print/printer_page.h"

namespace tsx {

namespace {
std::function<std::optional<TPrinterPage>()>& Source()
{
  static std::function<std::optional<TPrinterPage>()> s;
  return s;
}

std::optional<TPrinterPage> Printer()
{
  return Source() ? Source()() : std::nullopt;
}
} // namespace

bool PrinterAvailable()
{
  return Printer().has_value();
}

TPrinterPage GetPrinterPage()
{
  return Printer().value_or(TPrinterPage{});
}

TPoint GetPrinterPageSize()
{
  return GetPrinterPage().sizeMm;
}

TRect GetPrintableArea(TPoint sizeMm)
{
  if (const auto printer = Printer()) return printer->printableMm;
  // Uses the caller's size and not A4: without a printer, {100, 50} gives {0, 0, 100, 50}.
  return {0, 0, sizeMm.x, sizeMm.y};
}

void SetPrinterPageSource(std::function<std::optional<TPrinterPage>()> source)
{
  Source() = std::move(source);
}

} // namespace tsx
