/*
 * Fills a push button's caption, result, roles and glyph from one table indexed by kind, then lets
 * each part be changed on its own. SetKind writes the parts, and Kind compares them with the table
 * again to tell whether the kind still holds. Clicks from the mouse, the keyboard and the watched
 * window's Escape key meet in Click, which picks help, close or the normal click. Painting takes
 * one cell of the glyph strip by button state and lays it out with the caption inside the
 * framework's face.
 */
#include "framework/controls/afx_bit_btn.h"

#include "framework/app/shell_look.h"
#include "framework/controls/help_context.h"
#include "framework/controls/system_colours.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <array>
#include <map>

namespace tsx {

namespace {

struct TKindRow
{
  const char* caption;
  // 0 ends no dialog: Click passes on non-zero results alone.
  int16_t result;
  QStyle::StandardPixmap glyph;
};

// Indexed directly by TBitBtnKind, so the rows must keep the order of the enum. For example, bkYes
// has the value 4 and finds "&Yes" with the result 6.
const std::array<TKindRow, 11> KindTable = {{
    {"", 0, QStyle::SP_CustomBase},
    {"OK", 1, QStyle::SP_DialogOkButton},
    {"Cancel", 2, QStyle::SP_DialogCancelButton},
    {"&Help", 0, QStyle::SP_DialogHelpButton},
    {"&Yes", 6, QStyle::SP_DialogYesButton},
    {"&No", 7, QStyle::SP_DialogNoButton},
    {"&Close", 0, QStyle::SP_DialogCloseButton},
    {"Abort", 3, QStyle::SP_DialogAbortButton},
    {"&Retry", 4, QStyle::SP_DialogRetryButton},
    {"&Ignore", 5, QStyle::SP_DialogIgnoreButton},
    {"&All", 8, QStyle::SP_DialogYesToAllButton},
}};

// SetKind applies the roles from these two tests and Kind checks against them, so both must go on
// using the same ones.
bool KindIsDefault(TBitBtnKind k)
{
  return k == bkOK || k == bkYes;
}
bool KindIsCancel(TBitBtnKind k)
{
  return k == bkCancel || k == bkNo;
}

} // namespace

// The strip is built from the application style in force at the first request for a kind. Later
// requests return the stored strip, even after a change of style.
QPixmap BitBtnKindGlyph(TBitBtnKind kind)
{
  if (kind == bkCustom) return {};
  // Made on first use and kept until the program ends.
  static auto* glyphs = new std::map<int, QPixmap>;
  auto it = glyphs->find(kind);
  if (it != glyphs->end()) return it->second;
  QStyle* style = QApplication::style();
  const QPixmap normal = style->standardIcon(KindTable[kind].glyph).pixmap(16, 16);
  QStyleOption opt;
  const QPixmap disabled = style->generatedIconPixmap(QIcon::Disabled, normal, &opt);
  // Two 16-pixel cells side by side, normal at x 0 and disabled at x 16. SetKind's count of 2 and
  // the cell order in GlyphCell rely on this.
  QPixmap strip(32, 16);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.drawPixmap(0, 0, normal);
  p.drawPixmap(16, 0, disabled);
  // Painting has to be over before the strip is copied into the map.
  p.end();
  return glyphs->emplace(kind, strip).first->second;
}

QString BitBtnKindCaption(TBitBtnKind kind)
{
  return QString::fromLatin1(KindTable[kind].caption);
}

int16_t BitBtnKindResult(TBitBtnKind kind)
{
  return KindTable[kind].result;
}

TAfxBitBtn::TAfxBitBtn(QWidget* parent) : QPushButton(parent)
{
  // Programmatic click() calls, such as the one in eventFilter, also arrive through this
  // connection.
  connect(this, &QPushButton::clicked, this, &TAfxBitBtn::Click);
}

// Works out the kind from the present state instead of trusting kind_. An OK button given the
// result 5 reports bkCustom, and reports bkOK again once the result is back to 1, because kind_
// itself is kept. The caption is not compared, so a reworded button keeps its kind.
TBitBtnKind TAfxBitBtn::Kind() const
{
  if (kind_ == bkCustom) return bkCustom;
  if (Default() != KindIsDefault(kind_) || cancel_ != KindIsCancel(kind_) ||
      modalResult_ != BitBtnKindResult(kind_) || !glyphFromKind_)
    return bkCustom;
  return kind_;
}

// Choosing bkCustom stops after storing the kind, so caption, roles, result and glyph stay as they
// were.
void TAfxBitBtn::SetKind(TBitBtnKind kind)
{
  kind_ = kind;
  if (kind == bkCustom) return;
  SetDefault(KindIsDefault(kind));
  SetCancel(KindIsCancel(kind));
  setText(BitBtnKindCaption(kind));
  modalResult_ = BitBtnKindResult(kind);
  // Set directly and not through SetGlyph, which would clear glyphFromKind_ and make Kind answer
  // bkCustom at once.
  glyph_ = BitBtnKindGlyph(kind);
  glyphFromKind_ = true;
  numGlyphs_ = 2;
  update();
}

// The window is watched whether the role goes on or off; eventFilter tests cancel_ for each key.
void TAfxBitBtn::SetCancel(bool on)
{
  cancel_ = on;
  WatchWindow();
}

void TAfxBitBtn::SetGlyph(const QPixmap& glyph)
{
  glyph_ = glyph;
  glyphFromKind_ = false;
  update();
}

void TAfxBitBtn::SetNumGlyphs(int n)
{
  // The lower bound also keeps GlyphCell from dividing by zero.
  numGlyphs_ = std::clamp(n, 1, 4);
  update();
}

void TAfxBitBtn::SetLayout(TButtonLayout layout)
{
  layout_ = layout;
  update();
}

void TAfxBitBtn::SetMargin(int margin)
{
  // -1 is the centring value, so anything below it is ignored and the old margin stays.
  if (margin < -1) return;
  margin_ = margin;
  update();
}

void TAfxBitBtn::SetSpacing(int spacing)
{
  spacing_ = spacing;
  update();
}

QSize TAfxBitBtn::sizeHint() const
{
  return {75, 25};
}

// The roles are tried in order: help, close, then the normal click. The first two return early, so
// they send no OnClick and set no dialog result.
void TAfxBitBtn::Click()
{
  // The tag gives the help or close role whatever the kind; the two kinds have it themselves.
  if (tag_ == HelpButtonTag || kind_ == bkHelp) {
    // With no context anywhere outwards the button acts as its kind.
    if (const int32_t context = FindHelpContext(this)) {
      ShowHelpTopic(context);
      return;
    }
  }
  if (tag_ == CloseButtonTag || (tag_ != HelpButtonTag && kind_ == bkClose)) {
    window()->close();
    return;
  }
  // Sent before modalResult_ is read, so a directly connected handler can still change the result
  // or set it to 0 to keep the dialog open.
  emit OnClick();
  if (modalResult_ != 0)
    if (auto* dialog = qobject_cast<QDialog*>(window()); dialog && dialog->isModal())
      dialog->done(modalResult_);
}

// The window's key events reach the filter after its focused control has passed them on, as a
// dialog key would; a cancel button takes Escape there before the dialog's own reject.
void TAfxBitBtn::WatchWindow()
{
  // A button without a parent is its own window and watches nothing.
  QWidget* w = window();
  if (w == this) w = nullptr;
  if (w == watchedWindow_) return;
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = w;
  if (w) w->installEventFilter(this);
}

bool TAfxBitBtn::event(QEvent* event)
{
  // Moving an ancestor to another window sends this button no ParentChange, so the window is
  // looked up again on Show.
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) WatchWindow();
  return QPushButton::event(event);
}

bool TAfxBitBtn::eventFilter(QObject* watched, QEvent* event)
{
  // A hidden or disabled button, or Escape with a modifier, lets the key go on to the window.
  // Returning true after the click keeps the dialog from handling the same Escape.
  if (watched == watchedWindow_ && event->type() == QEvent::KeyPress && cancel_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isVisible() &&
        isEnabled()) {
      click();
      return true;
    }
  }
  return QPushButton::eventFilter(watched, event);
}

// Cells are counted from the left: 0 normal, 1 disabled, 2 pressed. Disabled wins over pressed,
// and a state without its own cell falls back to 0. A 32-pixel strip with two cells gives a
// disabled button the part from x 16 to 31.
QPixmap TAfxBitBtn::GlyphCell() const
{
  if (glyph_.isNull()) return {};
  const int cellWidth = glyph_.width() / numGlyphs_;
  const int cell = (!isEnabled() && numGlyphs_ >= 2) ? 1 : (isDown() && numGlyphs_ >= 3 ? 2 : 0);
  return glyph_.copy(cell * cellWidth, 0, cellWidth, glyph_.height());
}

void TAfxBitBtn::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const bool flat = NewShellLook;
  const TRect inner =
      DrawAltButtonFace(p, TRect(0, 0, width(), height()), flat ? 1 : 2, flat ? bsNew : bsWin31,
                        !flat, isDown(), hasFocus() || isDefault(), false);
  const QRect client(inner.left, inner.top, inner.Width(), inner.Height());

  QPixmap cell = GlyphCell();
  // A strip with one cell has no disabled picture, so the style makes one from the normal cell.
  if (!cell.isNull() && !isEnabled() && numGlyphs_ < 2) {
    QStyleOption opt;
    cell = style()->generatedIconPixmap(QIcon::Disabled, cell, &opt);
  }
  // Measuring and drawing share these flags, so the size fits the text as drawn, with the mnemonic
  // ampersand left out.
  const int flags = Qt::TextShowMnemonic | Qt::TextSingleLine;
  const QSize textSize = text().isEmpty() ? QSize() : fontMetrics().size(flags, text());
  const QSize glyphSize = cell.isNull() ? QSize() : cell.size();
  const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
  const int room = horizontal ? client.width() : client.height();
  const int glyphLen = horizontal ? glyphSize.width() : glyphSize.height();
  const int textLen = horizontal ? textSize.width() : textSize.height();
  int spacing = (glyphLen == 0 || textLen == 0) ? 0 : spacing_;
  int margin = margin_;
  // With room 71, glyph 16, caption 24 and spacing 4, the margin is (71 - 44) / 2 = 13 and the
  // caption starts at 33. With spacing -1, the free 31 pixels are split in three, so margin and
  // spacing are both 10.
  if (margin == -1) {
    if (spacing == -1) {
      const int total = glyphLen + textLen;
      margin = (room - total) / 3;
      spacing = margin;
    } else {
      margin = (room - (glyphLen + textLen + spacing)) / 2;
    }
  } else if (spacing == -1) {
    // A fixed margin of 5 in the same room leaves 26 pixels, 13 before the caption and 13 after
    // it.
    spacing = (room - margin - glyphLen - textLen) / 2;
  }
  QPoint glyphPos, textPos;
  const bool glyphFirst = layout_ == blGlyphLeft || layout_ == blGlyphTop;
  const int first = glyphFirst ? glyphLen : textLen;
  // Offsets of the leading and the trailing part along the layout's axis; glyphFirst decides which
  // of them the glyph takes.
  const int a = margin, b = margin + first + spacing;
  if (horizontal) {
    const int gy = client.top() + (client.height() - glyphSize.height()) / 2;
    const int ty = client.top() + (client.height() - textSize.height()) / 2;
    glyphPos = {client.left() + (glyphFirst ? a : b), gy};
    textPos = {client.left() + (glyphFirst ? b : a), ty};
  } else {
    const int gx = client.left() + (client.width() - glyphSize.width()) / 2;
    const int tx = client.left() + (client.width() - textSize.width()) / 2;
    glyphPos = {gx, client.top() + (glyphFirst ? a : b)};
    textPos = {tx, client.top() + (glyphFirst ? b : a)};
  }
  if (!cell.isNull()) p.drawPixmap(glyphPos, cell);
  if (!text().isEmpty()) {
    p.setPen(isEnabled() ? SysColour(scBtnText) : SysColour(scGrayText));
    p.drawText(QRect(textPos, textSize), flags, text());
  }
  if (hasFocus()) {
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = client.adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
  }
}

} // namespace tsx
