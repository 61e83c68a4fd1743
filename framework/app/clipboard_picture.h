#pragma once
// The picture that goes beside the program's own format on the system clipboard, so that other
// programs can paste what was copied.
#include <QImage>

namespace tsx {

class TAfxClipboard;

// The stored objects drawn as a page image no larger than the limits (pixels); a null image when
// the store is empty or cannot be drawn (the copy itself stands without a picture).
QImage ClipboardPicture(TAfxClipboard& clipboard, int heightLimit = 1024, int widthLimit = 1024);

} // namespace tsx
