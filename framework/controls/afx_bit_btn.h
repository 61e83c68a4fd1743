#pragma once
// The framework's push button with a kind (caption, result, default or cancel role and glyph),
// a help and a close role chosen by its tag, and the framework's own face in either look.
#include "framework/controls/button_face.h"

#include <QPixmap>
#include <QPushButton>
#include <cstdint>

namespace tsx {

enum TBitBtnKind : int8_t {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll,
};

enum TButtonLayout : int8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Tags that give a button the help or the close role whatever its kind.
constexpr int HelpButtonTag = -1;
constexpr int CloseButtonTag = -2;

class TAfxBitBtn : public QPushButton
{
  Q_OBJECT

public:
  explicit TAfxBitBtn(QWidget* parent = nullptr);

  // Reports custom once the roles, result or glyph no longer match the kind set.
  TBitBtnKind Kind() const;
  void SetKind(TBitBtnKind kind);

  bool Default() const { return isDefault(); }
  void SetDefault(bool on) { setDefault(on); }
  // Escape in the button's window clicks a cancel button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on);
  int16_t ModalResult() const { return modalResult_; }
  void SetModalResult(int16_t result) { modalResult_ = result; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  QPixmap Glyph() const { return glyph_; }
  void SetGlyph(const QPixmap& glyph);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int n);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  // -1 centres glyph and caption together.
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  // Pixels between glyph and caption; -1 centres the caption in the room beside the glyph.
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);
  // Kept for the forms that set it; the face follows the look, not this.
  TButtonStyle Style() const { return style_; }
  void SetStyle(TButtonStyle style) { style_ = style; }

  QSize sizeHint() const override;

signals:
  // The button's normal click: not sent when the click opened help or closed the form.
  void OnClick();

protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

private:
  void Click();
  void WatchWindow();
  QPixmap GlyphCell() const;

  TBitBtnKind kind_ = bkCustom;
  bool cancel_ = false;
  int16_t modalResult_ = 0;
  int tag_ = 0;
  QPixmap glyph_;
  bool glyphFromKind_ = false;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  TButtonStyle style_ = bsAutoDetect;
  QWidget* watchedWindow_ = nullptr;
};

// The kind's glyph: two cells, normal and disabled; a null pixmap for custom.
QPixmap BitBtnKindGlyph(TBitBtnKind kind);
// The kind's caption from the framework's table; empty for custom.
QString BitBtnKindCaption(TBitBtnKind kind);
int16_t BitBtnKindResult(TBitBtnKind kind);

} // namespace tsx
