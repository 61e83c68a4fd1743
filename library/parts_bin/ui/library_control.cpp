/*
 * Paints one library item as a tile and hands its mouse presses and drags to handlers that the
 * owner sets. The constructor records the tile in the item, in the link that matches its view, and
 * the destructor clears that link again, so code that holds the item can reach its tile. The first
 * paint in the thumbnail style works out TextLeft; SetSelected and InvalidateThumbnail then use it
 * to repaint part of the tile, and repaint the whole tile while it is 0.
 */
#include "library/parts_bin/ui/library_control.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/forms/view_drag.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/item_caches.h"
#include "platform/text_codec.h"

#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tsx {

namespace {

constexpr int MinimumTextLeft = 64;

// TColor keeps red in its lowest byte and blue in its third, so 0x000000FF becomes QColor(255, 0,
// 0).
QColor Rgb(TColor c)
{
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The bottom-right colour is drawn second and so takes the top-right and bottom-left corner
// pixels, which both pairs of lines share.
void Frame(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
  p.setPen(topLeft);
  p.drawLine(r.left(), r.bottom(), r.left(), r.top());
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.setPen(bottomRight);
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}

} // namespace

// A width of 58 gives 73 / 8 * 8 = 72; a width of 40 gives 48, which is raised to 64.
int16_t ThumbnailTextLeft(int thumbnailWidth)
{
  const int left = (thumbnailWidth + 8 + 7) / 8 * 8;
  return int16_t(std::max(left, MinimumTextLeft));
}

TAfxLibraryControl::TAfxLibraryControl(TAfxLibraryItem* item, TLibraryViewKind kind,
                                       QWidget* parent)
    : QWidget(parent), Item(item), ViewKind(kind)
{
  setAcceptDrops(true);
  // Qt does not erase an opaque widget before painting it, so paintEvent has to fill the clip
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (!item) return;
  (kind == lvPartsBin ? item->PartsBinTile : item->WindowTile) = this;
  setStatusTip(QStringLiteral("Click to select item '") + StringToQString(item->Name) +
               "'. Drag the item onto a window to add it to the circuit.");
}

// This writes through Item, so a tile must be destroyed before its item is.
TAfxLibraryControl::~TAfxLibraryControl()
{
  if (!Item) return;
  TAfxLibraryControl*& link = ViewKind == lvPartsBin ? Item->PartsBinTile : Item->WindowTile;
  // Another tile may have taken over the link since; only the tile it still names may clear it.
  if (link == this) link = nullptr;
}

void TAfxLibraryControl::SetSelected(bool selected)
{
  if (Selected == selected) return;
  Selected = selected;
  // In the thumbnail style only the text column and the frame change.
  if (LibraryState().IconStyle == isThumbnail && TextLeft > 0)
    update(QRect(TextLeft - 2, 0, width() - TextLeft + 2, height()));
  else
    update();
  // The text column's update starts at TextLeft - 2 and misses the rest of the frame, so these
  // strips add it. They are two pixels deep because the selected frame is two lines thick.
  update(QRect(0, 0, width(), 2));
  update(QRect(0, height() - 2, width(), 2));
  update(QRect(0, 0, 2, height()));
}

void TAfxLibraryControl::InvalidateThumbnail()
{
  // The area stays inside the frame and ends left of the divider: with TextLeft 72 on an
  // unselected tile it covers x 1 to 68. A clip that narrow makes paintEvent draw the thumbnail
  // and return before the text.
  if (LibraryState().IconStyle == isThumbnail && TextLeft > 0)
    update(QRect(Selected ? 2 : 1, 2, TextLeft - 3 - (Selected ? 2 : 1), height() - 4));
  else
    update();
}

void TAfxLibraryControl::paintEvent(QPaintEvent* e)
{
  if (DocState().ApplicationTerminating || !Item) return;
  QPainter p(this);
  const QPalette& pal = palette();
  const QRect r = rect();
  const QRect clip = e->rect();
  p.fillRect(clip, pal.color(QPalette::Button));
  if (Selected) {
    Frame(p, r, pal.color(QPalette::WindowText), pal.color(QPalette::Light));
    Frame(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Dark), pal.color(QPalette::Midlight));
  } else {
    Frame(p, r, pal.color(QPalette::Light), pal.color(QPalette::Dark));
  }
  const int style = LibraryState().IconStyle;
  const int iconTop = (height() - TileIconHeight) / 2;
  int textX = style == isGroupIcon ? 42 : 9;
  if (style == isThumbnail) {
    if (TextLeft == 0 || clip.left() < TextLeft - 2) {
      if (const QImage* thumb = GetItemThumbnail(*Item)) {
        // A 40 by 20 image is shifted by 9 and 6 to sit centred in the 58 by 32 cell; a larger one
        // starts at the cell's top left corner.
        const int dx = std::max(0, (TileIconWidth - thumb->width()) / 2);
        const int dy = std::max(0, (TileIconHeight - thumb->height()) / 2);
        p.drawImage(TileIconLeft + dx, iconTop + dy, *thumb);
      }
      // This runs even when no thumbnail came back, so TextLeft is at least 64 after the first
      // paint.
      TextLeft = ThumbnailTextLeft(ItemCacheState().LastThumbnailSize.width());
    }
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(TextLeft - 2, 4, TextLeft - 2, height() - 5);
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(TextLeft - 1, 4, TextLeft - 1, height() - 5);
    textX = TextLeft + 4;
    if (clip.right() < TextLeft) return;
  } else if (style == isGroupIcon) {
    if (const QImage* icon = ApplicationHook().GetLibraryGroupImages(Item->ShownGroup()))
      p.drawImage(TileIconLeft, iconTop, *icon);
  }
  QFont font("MS Sans Serif", 8);
  p.setPen(Selected ? Rgb(0x000000FF) : pal.color(QPalette::WindowText));
  const QString name = StringToQString(Item->Name);
  // Taken before the font turns bold, because QFontMetrics keeps the font as it was when
  // constructed; the description below is drawn plain.
  const QFontMetrics plain(font);
  font.setBold(true);
  const QFontMetrics bold(font);
  p.setFont(font);
  if (Item->Description.empty()) {
    p.drawText(textX, 11 + bold.ascent(), name);
  } else {
    p.drawText(textX, 4 + bold.ascent(), name);
    font.setBold(false);
    p.setFont(font);
    p.drawText(textX, 18 + plain.ascent(), StringToQString(Item->Description));
  }
}

void TAfxLibraryControl::mousePressEvent(QMouseEvent* e)
{
  if (MouseDownHandler) MouseDownHandler(*this, e->button());
}

// Qt sends drag moves only to a widget that accepted the enter event, so the handler is asked here
// and again on each move.
void TAfxLibraryControl::dragEnterEvent(QDragEnterEvent* e)
{
  if (DragOverHandler && DragOverHandler(*this, DragSourceOf(*e)))
    e->acceptProposedAction();
  else
    e->ignore();
}

void TAfxLibraryControl::dragMoveEvent(QDragMoveEvent* e)
{
  if (DragOverHandler && DragOverHandler(*this, DragSourceOf(*e)))
    e->acceptProposedAction();
  else
    e->ignore();
}

} // namespace tsx
