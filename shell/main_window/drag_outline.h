#pragma once
// The outline shown while the parts bin's splitter is dragged: a bar painted in the dot pattern
// over whatever lies below it; it takes no mouse input.
#include <QWidget>

namespace tsx {

class TDragOutline : public QWidget
{
public:
  explicit TDragOutline(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

} // namespace tsx
