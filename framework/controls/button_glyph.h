#pragma once
// A toolbar button's glyph number (its cell in the glyph sheets), kept on the button itself, and
// the small button face with that glyph that lists of buttons draw beside a button's name.
#include <cstdint>

class QObject;
class QPainter;
class QPoint;

namespace tsx {

// Buttons are a toolbar's actions or free-standing tool buttons; -1 takes the glyph away.
void SetButtonGlyphIndex(QObject& button, int16_t glyph);
// -1 for a button without a glyph, or none.
int16_t ButtonGlyphIndex(const QObject* button);

// A 23 x 22 raised button face with its top-left at the point and the button's small picture
// (its cell of the hook's small glyph sheet, 19 x 17) one pixel inside its interior. Without a
// glyph or a sheet only the face is drawn.
void DrawGlyphButton(QPainter& painter, QPoint at, const QObject* button);
// The same for the toolbar item registered under the command, when that item is a button;
// nothing for a separator, another control or a command with no item.
void DrawToolbarItemGlyph(QPainter& painter, QPoint at, int16_t commandId);

} // namespace tsx
