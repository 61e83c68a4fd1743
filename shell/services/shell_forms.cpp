/*
 * Supplies the toolbar glyph sheet and selection pattern from the program's own pictures,
 * answering null when the glyph sheet is empty.
 */
#include "shell/services/shell_forms.h"

#include "shell/resources/pattern_pictures.h"
#include "shell/resources/toolbar_glyphs.h"

#include <QImage>

namespace tsx {

QImage* TShellForms::ToolbarGlyphs()
{
  QImage& sheet = GlyphSheet(false);
  return sheet.isNull() ? nullptr : &sheet;
}

QImage* TShellForms::PatternPicture()
{
  return SelectionPattern();
}

} // namespace tsx
