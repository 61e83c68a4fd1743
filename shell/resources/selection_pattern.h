#pragma once
// The 8 x 8 pattern of the frame round a selected object, drawn from data/icons: a one-bit
// image whose set (black) pixels take the frame's colour.
class QImage;

namespace tsx {

// Drawn on first use and kept for the program's life; nil when the source cannot be read.
QImage* SelectionPattern();

} // namespace tsx
