#pragma once
// The program's two 8 x 8 brush patterns, drawn from data/icons: one-bit images whose set
// (black) pixels are painted in the brush's colour and whose clear pixels let what lies below
// show.
class QImage;

namespace tsx {

// The frame round a selected object: a checker of single pixels. Drawn on first use and kept
// for the program's life; nil when the source cannot be read.
QImage* SelectionPattern();
// The outline of the parts bin's splitter while it is dragged: one pixel in four. The same.
QImage* DotPattern();

} // namespace tsx
