#pragma once
// The framework's label: always word-wrapped with tabs expanded, and a disabled look of its own
// (engraved under the new look).
#include <QLabel>

namespace tsx {

class TAfxLabel : public QLabel
{
  Q_OBJECT

public:
  explicit TAfxLabel(QWidget* parent = nullptr);
  explicit TAfxLabel(const QString& text, QWidget* parent = nullptr);

  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool on);

  // The flags the label draws and measures its text with.
  int TextFlags() const;
  // The text measured: an empty caption, or a lone "&" while accelerators show, counts as a blank.
  QString MeasuredText() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool showAccelChar_ = true;
};

} // namespace tsx
