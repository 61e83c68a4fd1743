/*
 * Keeps the one installed refresh protocol in TInstalledService, where the accessor and the
 * installer reach the same slot.
 */
#include "framework/app/parts_bin_refresh.h"

#include "platform/installed_service.h"

namespace tsx {

TPartsBinRefresh& PartsBinRefresh()
{
  return TInstalledService<TPartsBinRefresh>::Get();
}

std::unique_ptr<TPartsBinRefresh> InstallPartsBinRefresh(std::unique_ptr<TPartsBinRefresh> r)
{
  return TInstalledService<TPartsBinRefresh>::Install(std::move(r));
}

} // namespace tsx
