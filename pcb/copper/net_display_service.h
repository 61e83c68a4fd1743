#pragma once
// What a net connection needs of the program above it: whether a view shows nets and routed
// nets (the application's view settings), the document's nets-changed mark that re-optimises
// the nets at idle, and the Edit Net dialog. The shell installs its own at start-up; the
// defaults show nets, hide routed ones and mark nothing.
#include "platform/installed_service.h"

#include <memory>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;

class TNetDisplayService
{
public:
  virtual ~TNetDisplayService() = default;
  // View > Display > Nets.
  virtual bool ShowsNets(const TAfxDocumentView& view) { return true; }
  virtual void SetShowsNets(TAfxDocumentView& view, bool on) {}
  // Routed nets can be picked only while the view shows them.
  virtual bool ShowsRoutedNets(const TAfxDocumentView& view) { return false; }
  virtual void NetsChanged(TAfxDocument& document) {}
  // The Edit Net dialog for the selection of the active view.
  virtual void ShowNetDialog() {}
};

inline TNetDisplayService& NetDisplayService()
{
  return TInstalledService<TNetDisplayService>::Get();
}
inline std::unique_ptr<TNetDisplayService>
InstallNetDisplayService(std::unique_ptr<TNetDisplayService> s)
{
  return TInstalledService<TNetDisplayService>::Install(std::move(s));
}

} // namespace tsx
