/*
 * Holds the part of the canvas that needs no backend: the brush rules, a stack of saved states,
 * the mapping between logical and device points, and the clip. All of it works on state_, so
 * saving and restoring cover mapping and clip together. The clip is stored in device pixels, so
 * changing the mapping later leaves it where it is; GetClipBox converts it with the mapping then
 * in force.
 */
#include "platform/canvas.h"

#include "platform/muldiv.h"

#include <cstdlib>

namespace tsx {

void TCanvas::SetBrushColor(TColor c)
{
  state_.brush.color = c;
  if (state_.brush.style == bsClear) state_.brush.style = bsSolid;
}

void TCanvas::SetBrushStyle(TBrushStyle s)
{
  // A pattern brush comes only with its image.
  if (s == bsPattern && state_.brush.pattern.isNull()) s = bsSolid;
  state_.brush.style = s;
}

void TCanvas::SetBrushPattern(const QImage& pattern)
{
  state_.brush.pattern = pattern;
  state_.brush.style = pattern.isNull() ? bsSolid : bsPattern;
}

int TCanvas::SaveDC()
{
  saved_.push_back(state_);
  return int(saved_.size());
}

bool TCanvas::RestoreDC(int level)
{
  const int n = int(saved_.size());
  // Levels count from 1. With three states saved, -1 gives 3 and -3 gives 1; 0 stays 0 and is
  // refused.
  const int target = level < 0 ? n + 1 + level : level;
  if (target < 1 || target > n) return false;
  state_ = saved_[size_t(target - 1)];
  // The restored level is dropped too, so it can't be restored twice.
  saved_.resize(size_t(target - 1));
  return true;
}

bool TCanvas::SetWindowExt(int cx, int cy)
{
  // The window extent divides in LPtoDP and the viewport extent in DPtoLP, so neither may be zero.
  if (cx == 0 || cy == 0) return false;
  state_.windowExt = {cx, cy};
  return true;
}

bool TCanvas::SetViewportExt(int cx, int cy)
{
  if (cx == 0 || cy == 0) return false;
  state_.viewportExt = {cx, cy};
  return true;
}

TPoint TCanvas::LPtoDP(TPoint p) const
{
  const TCanvasState& s = state_;
  if (s.mapMode == mmText)
    return {p.x - s.windowOrg.x + s.viewportOrg.x, p.y - s.windowOrg.y + s.viewportOrg.y};
  return {MulDiv(p.x - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) + s.viewportOrg.x,
          MulDiv(p.y - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) + s.viewportOrg.y};
}

TPoint TCanvas::DPtoLP(TPoint p) const
{
  const TCanvasState& s = state_;
  if (s.mapMode == mmText)
    return {p.x - s.viewportOrg.x + s.windowOrg.x, p.y - s.viewportOrg.y + s.windowOrg.y};
  return {MulDiv(p.x - s.viewportOrg.x, s.windowExt.cx, s.viewportExt.cx) + s.windowOrg.x,
          MulDiv(p.y - s.viewportOrg.y, s.windowExt.cy, s.viewportExt.cy) + s.windowOrg.y};
}

int TCanvas::LengthToDevice(int logical) const
{
  const TCanvasState& s = state_;
  // Extents of opposite sign flip the axis, hence the absolute value.
  const int d =
      s.mapMode == mmText ? logical : std::abs(MulDiv(logical, s.viewportExt.cx, s.windowExt.cx));
  return d < 1 ? 1 : d;
}

void TCanvas::IntersectClipRect(const TRect& logical)
{
  // A flipped axis swaps the corners, so they are put in order before intersecting.
  const TRect r = NormalizeRect(LPtoDP(logical));
  const TSize dev = DeviceSize();
  const TRect current = state_.clipped ? state_.clip : TRect(0, 0, dev.cx, dev.cy);
  IntersectRect(state_.clip, current, r);
  // Set even when nothing overlaps: GetClipBox then answers an empty rectangle, not the whole
  // device.
  state_.clipped = true;
}

void TCanvas::SetClipRect(const TRect& device)
{
  state_.clip = NormalizeRect(device);
  state_.clipped = true;
}

void TCanvas::ResetClip()
{
  state_.clipped = false;
  state_.clip = TRect();
}

TRect TCanvas::GetClipBox() const
{
  const TSize dev = DeviceSize();
  TRect box(0, 0, dev.cx, dev.cy);
  if (state_.clipped) IntersectRect(box, box, state_.clip);
  if (IsRectEmpty(box)) return TRect();
  return NormalizeRect(DPtoLP(box));
}

} // namespace tsx
