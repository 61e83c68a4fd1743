/*
 * Stores a glyph number as a dynamic property on a button object and draws that glyph on a small
 * raised face. DrawToolbarItemGlyph finds the item of a command and hands it to DrawGlyphButton,
 * which reads the number back and copies the cell from the hook's sheet.
 */
#include "framework/controls/button_glyph.h"

#include "framework/app/afx_hook.h"
#include "framework/controls/button_face.h"
#include "framework/controls/glyph_sheet_layout.h"
#include "framework/controls/toolbar_items.h"

#include <QAction>
#include <QWidgetAction>

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QVariant>

namespace tsx {

namespace {
constexpr const char* GlyphProperty = "tsxGlyph";
constexpr int FaceWidth = 23, FaceHeight = 22;
} // namespace

void SetButtonGlyphIndex(QObject& button, int16_t glyph)
{
  // Setting an invalid variant removes the property, which keeps "no glyph" distinct from glyph 0.
  button.setProperty(GlyphProperty, glyph < 0 ? QVariant() : QVariant(int(glyph)));
}

int16_t ButtonGlyphIndex(const QObject* button)
{
  const QVariant v = button ? button->property(GlyphProperty) : QVariant();
  return v.isValid() ? int16_t(v.toInt()) : int16_t(-1);
}

void DrawGlyphButton(QPainter& painter, QPoint at, const QObject* button)
{
  // The flat style is asked for outright, so this face does not follow NewShellLook. The interior
  // starts 1 pixel in, which puts the glyph 2 pixels from the given point.
  const TRect inside =
      DrawAltButtonFace(painter, TRect(at.x(), at.y(), at.x() + FaceWidth, at.y() + FaceHeight), 1,
                        bsNew, false, false, false, false);
  const int16_t glyph = ButtonGlyphIndex(button);
  const QImage* sheet = ApplicationHook().GetToolbarGlyphs();
  if (glyph < 0 || glyph >= GlyphSheetCells || !sheet) return;
  const QRect cell = GlyphCell(glyph, false);
  // A sheet too small to hold the whole cell leaves the face bare.
  if (!sheet->rect().contains(cell)) return;
  painter.drawImage(QPoint(inside.left + 1, inside.top + 1), *sheet, cell);
}

void DrawToolbarItemGlyph(QPainter& painter, QPoint at, int16_t commandId)
{
  QAction* item = commandId ? FindToolbarItem(commandId) : nullptr;
  if (!item || item->isSeparator() || qobject_cast<QWidgetAction*>(item)) return;
  DrawGlyphButton(painter, at, item);
}

} // namespace tsx
