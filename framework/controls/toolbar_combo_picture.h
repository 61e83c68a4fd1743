#pragma once
// The picture the toolbar customisation list draws for a toolbar control that is no button (a
// combo box, which has no cell in the glyph sheets). The picture is the application's: it
// installs it at start-up; until then such rows show none.
#include <QImage>

namespace tsx {

constexpr QSize ToolbarComboPictureSize(24, 22);

// Returns the picture installed before; a null image takes the picture away.
QImage SetToolbarComboPicture(QImage picture);
// A null image when none is installed.
const QImage& ToolbarComboPicture();

} // namespace tsx
