#pragma once
// What Make PCB asks of the program above it: whether information messages are shown, and the
// display style a finished layout takes. The shell installs its own at start-up; until then
// information messages show and no style is applied.
#include "platform/installed_service.h"

#include <cstdint>
#include <memory>

namespace tsx {

class TAfxDocumentView;

class TMakePcbShellService
{
public:
  virtual ~TMakePcbShellService() = default;
  // [General] InfoMsgs.
  virtual bool InfoMessagesOn() { return true; }
  // Display style n (0..11) on the new layout's view, repainted.
  virtual void ApplyDisplayStyle(TAfxDocumentView& view, int16_t style) {}
  // The new layout's window fills the document area.
  virtual void MaximiseView(TAfxDocumentView& view) {}
};

inline TMakePcbShellService& MakePcbShellService()
{
  return TInstalledService<TMakePcbShellService>::Get();
}
inline std::unique_ptr<TMakePcbShellService>
InstallMakePcbShellService(std::unique_ptr<TMakePcbShellService> s)
{
  return TInstalledService<TMakePcbShellService>::Install(std::move(s));
}

} // namespace tsx
