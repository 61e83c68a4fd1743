#include "framework/print/printer_page.h"

namespace tsx {

namespace {
std::function<TPrinterPage()>& Source()
{
  static std::function<TPrinterPage()> s;
  return s;
}
} // namespace

TPrinterPage GetPrinterPage() { return Source() ? Source()() : TPrinterPage{}; }
void SetPrinterPageSource(std::function<TPrinterPage()> source) { Source() = std::move(source); }

} // namespace tsx
