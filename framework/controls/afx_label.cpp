/*
 * Draws a word-wrapped label and measures it with the same flags, so the reported size matches
 * what is painted. TextFlags and MeasuredText feed both size methods, while painting uses the real
 * text and picks its colours by the enabled state and the shell look.
 */
#include "framework/controls/afx_label.h"

#include "framework/app/shell_look.h"
#include "framework/controls/system_colours.h"

#include <QPainter>

namespace tsx {

TAfxLabel::TAfxLabel(QWidget* parent) : QLabel(parent)
{
  setWordWrap(true);
}

TAfxLabel::TAfxLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
  setWordWrap(true);
}

void TAfxLabel::SetShowAccelChar(bool on)
{
  showAccelChar_ = on;
  updateGeometry();
  update();
}

int TAfxLabel::TextFlags() const
{
  // Only the horizontal alignment counts, with left as the fallback; text starts at the top
  // whatever vertical alignment is set.
  const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
  return int(h ? h : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs |
         (showAccelChar_ ? Qt::TextShowMnemonic : 0);
}

QString TAfxLabel::MeasuredText() const
{
  // A lone "&" is only a mnemonic mark and draws nothing, so a blank stands in to keep the height
  // of one line.
  if (text().isEmpty() || (showAccelChar_ && text() == QLatin1String("&")))
    return QStringLiteral(" ");
  return text();
}

QSize TAfxLabel::sizeHint() const
{
  return fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), TextFlags(), MeasuredText()).size();
}

QSize TAfxLabel::minimumSizeHint() const
{
  return sizeHint();
}

int TAfxLabel::heightForWidth(int width) const
{
  return fontMetrics()
      .boundingRect(QRect(0, 0, width, 10000), TextFlags(), MeasuredText())
      .height();
}

void TAfxLabel::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const QRect r = contentsRect();
  const int flags = TextFlags();
  if (isEnabled()) {
    p.setPen(palette().color(QPalette::WindowText));
  } else if (!NewShellLook) {
    p.setPen(QColor(128, 128, 128));
  } else {
    if (ScreenBitsPerPixel() > 7) {
      // The highlight copy goes first, one pixel right and down, so that the shadow text drawn
      // over it looks engraved.
      p.setPen(SysColour(scBtnHighlight));
      p.drawText(r.translated(1, 1), flags, text());
    }
    p.setPen(SysColour(scBtnShadow));
  }
  p.drawText(r, flags, text());
}

} // namespace tsx
