#pragma once
// The conversion progress panel: a small stay-on-top window without a caption beside the
// documents, with one row per conversion stage (cue glyph, shadowed label, bevel behind it).
#include "pcb/conversion/conversion_progress.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <functional>

class QFrame;
class QLabel;

namespace tsx {

// A transparent label whose text has a shadow one pixel to the right and below.
class TShadowLabel : public QWidget
{
public:
  TShadowLabel(const QString& text, QWidget* parent);
  QString Text() const { return text_; }
  QColor Colour, ShadowColour;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString text_;
};

// One 16 x 16 cell of a strip of pictures.
class TStateGlyph : public QWidget
{
public:
  TStateGlyph(const QImage& strip, QWidget* parent);
  int Index = 0;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const QImage& strip_;
};

class TInfoCCDlg : public QDialog, public TConversionProgressWindow
{
public:
  // frame: what the main window measures around its documents when the panel shows; empty
  // leaves the panel where it is.
  explicit TInfoCCDlg(std::function<TConversionPanelFrame()> frame, QWidget* parent = nullptr);

  void SetTitle(const std::string& title) override;
  void ApplyRowLook(int row, const TConversionRowLook& look) override;
  void ShowAndPaint() override;
  void PaintNow() override;

  QLabel* l1;
  std::array<TShadowLabel*, ConversionRowCount> Labels{};
  std::array<TStateGlyph*, ConversionRowCount> Glyphs{};
  std::array<QFrame*, ConversionRowCount> Bevels{};
  // Five 16 x 16 pictures side by side, one per row state.
  QImage imgCC;

private:
  std::function<TConversionPanelFrame()> frame_;
};

// The panel's window, for SetConversionWindowFactory.
std::unique_ptr<TConversionProgressWindow>
MakeConversionProgressWindow(std::function<TConversionPanelFrame()> frame, QWidget* parent);

} // namespace tsx
