#pragma once
// The toolbar glyph sheets that the build draws from data/glyphs and embeds in the program, and
// the buttons' pictures cut from them: which glyph each toolbar command shows, and the switch
// between the small and the large buttons.
#include <cstdint>

class QAction;
class QIcon;
class QImage;
class QToolButton;

namespace tsx {

// Loaded on first use and kept for the program's life; a null image when the program was built
// without it. The hook hands the small one out; its users only read it.
QImage& GlyphSheet(bool large);
// The normal and the disabled picture of the glyph, as a toolbar button shows them; a null icon
// for a glyph number the sheets do not hold.
QIcon GlyphIcon(int16_t glyph, bool large);

// Glyphs of buttons that are not registered under a command.
constexpr int16_t OriginGlyph = 17;
constexpr int16_t ViewStyleGlyph = 69;
constexpr int16_t DisplayStyleGlyph = 70;
constexpr int16_t CategoryButtonGlyph = 101;
constexpr int16_t MakePcbGlyph = 85;

// The glyph of a toolbar command, or -1 for a command without a picture.
int16_t GlyphForCommand(int16_t command);

// Gives the button its glyph, and its text beside the picture when textWidth (pixels at 96 dpi)
// is not 0; the picture takes the current button size. A button that is always small keeps the
// small picture and size whatever the size is.
void SetButtonGlyph(QAction& button, int16_t glyph, int textWidth = 0);
void SetButtonGlyph(QToolButton& button, int16_t glyph, int textWidth = 0,
                    bool alwaysSmall = false);

// Every registered toolbar button takes its command's glyph, and every button with a glyph
// takes its picture from the sheet of that size and the button size that goes with it:
// 23 x 22 small, 32 x 30 large, wider by the text width.
void SetToolbarGlyphSize(bool large);
// The size the buttons show.
bool ToolbarGlyphsLarge();

} // namespace tsx
