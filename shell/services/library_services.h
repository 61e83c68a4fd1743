#pragma once
// What the program asks of the component libraries and the parts bin beyond their refresh
// protocol: reading the libraries at start-up and the symbol inside an item. The library
// installs its own at start-up; until then there are no libraries.
#include "platform/installed_service.h"

#include <memory>
#include <string>

namespace tsx {

class TAfxPersistent;
class TIniFile;

class TLibraryServices
{
public:
  virtual ~TLibraryServices() = default;
  // Reads the installed libraries (the last step of reading the settings).
  virtual void ReadLibraries(TIniFile& config) {}
  // The library options are being applied (the parts bin must not ask to be opened meanwhile).
  virtual bool ApplyingLibraryOptions() { return false; }
  // The name of the first component symbol inside a library item; empty without one.
  virtual std::string ItemSymbolName(TAfxPersistent* item) { return {}; }
};

inline TLibraryServices& LibraryServices()
{
  return TInstalledService<TLibraryServices>::Get();
}
inline std::unique_ptr<TLibraryServices> InstallLibraryServices(std::unique_ptr<TLibraryServices> s)
{
  return TInstalledService<TLibraryServices>::Install(std::move(s));
}

} // namespace tsx
