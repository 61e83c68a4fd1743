#pragma once
// What a view draws on and scrolls: the window's drawing surface, the scroll positions and ranges
// of its scroll bars and its client size. The document form shows it in a widget; without one it
// still paints, so views are tested headless.
#include "platform/window_surface.h"

namespace tsx {

class TAfxViewPort
{
public:
  explicit TAfxViewPort(int width = 640, int height = 480) : Surface(width, height) {}

  TWindowSurface Surface;
  int HorzPosition = 0;
  int VertPosition = 0;
  int HorzRange = 0;
  int VertRange = 0;

  int ClientWidth() const { return Surface.Width(); }
  int ClientHeight() const { return Surface.Height(); }
  void SetClientSize(int width, int height) { Surface.Resize(width, height); }
  // A scroll position stays within what the range lets the bar reach.
  void SetScrollPositions(int horz, int vert);
  void SetScrollRanges(int horz, int vert);
  // The client area less the margin that the zoom-to-fit keeps free.
  TSize ViewPortExtent() const { return {ClientWidth() - 16, ClientHeight() - 16}; }
};

} // namespace tsx
