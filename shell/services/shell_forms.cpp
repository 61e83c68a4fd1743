#include "shell/services/shell_forms.h"

#include "shell/resources/selection_pattern.h"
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
