#pragma once
// Two small picture controls: a button glyph shown on its own, and a 16 x 16 cell of the
// application's cue-glyph strip.
#include <QPixmap>
#include <QWidget>
#include <cstdint>

namespace tsx {

class TAfxGlyphImage : public QWidget
{
  Q_OBJECT

public:
  explicit TAfxGlyphImage(QWidget* parent = nullptr);
  QPixmap Glyph() const { return glyph_; }
  void SetGlyph(const QPixmap& glyph);
  int NumGlyphs() const { return numGlyphs_; }
  // A value with the top bit set becomes 1, one above 4 becomes 4.
  void SetNumGlyphs(int16_t n);
  int16_t Margin() const { return margin_; }
  // Values below -1 are ignored.
  void SetMargin(int16_t margin);

  // The picture as drawn: light grey turns into the button face under the new look.
  QImage DisplayImage() const;

signals:
  void clicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QPixmap glyph_;
  int numGlyphs_ = 1;
  int16_t margin_ = -1;
};

class TAfxCueGlyph : public QWidget
{
  Q_OBJECT

public:
  explicit TAfxCueGlyph(QWidget* parent = nullptr);
  int16_t GlyphIndex() const { return glyphIndex_; }
  void SetGlyphIndex(int16_t index);

protected:
  void paintEvent(QPaintEvent* event) override;
  // Presses, moves and releases do nothing.
  void mousePressEvent(QMouseEvent* event) override {}
  void mouseMoveEvent(QMouseEvent* event) override {}
  void mouseReleaseEvent(QMouseEvent* event) override {}

private:
  int16_t glyphIndex_ = 0;
};

} // namespace tsx
