/*
 * Passes a document's summary request to the installed dialog handler, filling in the default
 * caption; with no handler the call has no effect.
 */
#include "framework/app/summary_info.h"

#include <utility>

namespace tsx {

namespace {
TSummaryInfoHandler& Handler()
{
  static TSummaryInfoHandler handler;
  return handler;
}
} // namespace

TSummaryInfoHandler SetSummaryInfoHandler(TSummaryInfoHandler handler)
{
  std::swap(Handler(), handler);
  return handler;
}

void ShowSummaryInfo(TAfxDocument& doc, const std::string& caption)
{
  if (Handler()) Handler()(doc, caption.empty() ? std::string("Summary Info") : caption);
}

} // namespace tsx
