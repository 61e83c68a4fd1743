#pragma once
// The small controls of the line and fill dialogs: a colour swatch that asks for a colour when
// clicked, and a sample (a bar of a thickness, a dashed line, a fill pattern) that chooses what
// it shows when pressed.
#include "platform/types.h"

#include <QWidget>

namespace tsx {

class TColourSwatch : public QWidget
{
  Q_OBJECT

public:
  explicit TColourSwatch(QWidget* parent = nullptr);
  TColor Colour() const { return colour_; }
  void SetColour(TColor colour);

signals:
  // A colour was chosen in the colour dialog a left click opened.
  void ColourChosen(TColor colour);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  TColor colour_ = 0;
};

class TStyleSample : public QWidget
{
  Q_OBJECT

public:
  enum TKind { Thickness, Dash, Pattern };
  // value: pixels of a thickness bar, a pen style code, or a brush style code.
  TStyleSample(TKind kind, int value, QWidget* parent = nullptr);

signals:
  void Pressed();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  TKind kind_;
  int value_;
};

} // namespace tsx
