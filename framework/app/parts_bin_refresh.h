#pragma once
// The parts bin's refresh protocol, as the framework and the application see it: the bin stops
// following the active view while a document is created or loaded, and comes back at the next
// idle moment. The parts bin installs its own; without it every operation does nothing.
#include <memory>

namespace tsx {

class TPartsBinRefresh
{
public:
  virtual ~TPartsBinRefresh() = default;
  // Refreshing off until the next idle moment.
  virtual void Suspend() {}
  // The clean-up after the work that suspended; does nothing by design.
  virtual void LeaveSuspend() {}
  // When refreshing is on: the previewed item and the bin's buttons follow the active view.
  virtual void Refresh() {}
  // The active view's display style changed: the bin redraws its thumbnails.
  virtual void UpdateDisplayStyle() {}
  // The idle moment: refreshing on again, and a refresh.
  virtual void Resume() {}
  // The idle moment: bin views whose size changed are laid out again.
  virtual void RelayoutViews() {}
};

// The installed protocol, else one that does nothing.
TPartsBinRefresh& PartsBinRefresh();
// Returns the previous one (nil when none was installed).
std::unique_ptr<TPartsBinRefresh> InstallPartsBinRefresh(std::unique_ptr<TPartsBinRefresh> r);

inline void SuspendPartsBinRefresh()
{
  PartsBinRefresh().Suspend();
}
inline void LeavePartsBinSuspend()
{
  PartsBinRefresh().LeaveSuspend();
}
inline void RefreshPartsBin()
{
  PartsBinRefresh().Refresh();
}
inline void UpdatePartsBinDisplayStyle()
{
  PartsBinRefresh().UpdateDisplayStyle();
}
inline void ResumePartsBinRefresh()
{
  PartsBinRefresh().Resume();
}
inline void RelayoutPartsBinViews()
{
  PartsBinRefresh().RelayoutViews();
}

} // namespace tsx
