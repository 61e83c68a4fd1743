#pragma once
// Plays a Windows metafile onto a canvas, stretched into a rectangle: the records this program's
// metafile canvas writes and those common drawing programs use. A record it cannot play stops
// the playing with ETsxError naming it.
#include "platform/metafile_reader.h"
#include "platform/types.h"

namespace tsx {

class TCanvas;

// The metafile's own rectangle (its window, else its placeable bounds) is mapped onto dest, in
// the canvas's device pixels. The canvas's state is the same afterwards.
void PlayMetafile(const TMetafileContents& metafile, TCanvas& canvas, const TRect& dest);

} // namespace tsx
