#pragma once
// The framework's edit family: the platform's edit, memo, list box, combo box and masked edit
// with a one-pixel frame on the outer edge and the look's enabled and disabled colours.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace tsx {

enum TEditFrameKind { efPlain, efListBox, efComboBox };

// Draws the frame of the family on the widget's outer edge.
void PaintEditFrame(QWidget* widget, TEditFrameKind kind);
// Background and text colours for the enabled and the disabled state under the current look.
void ApplyEditColours(QWidget* widget);

class TAfxEdit : public QLineEdit
{
  Q_OBJECT

public:
  explicit TAfxEdit(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
};

// An edit whose text follows an input mask.
class TAfxMaskEdit : public TAfxEdit
{
  Q_OBJECT

public:
  explicit TAfxMaskEdit(QWidget* parent = nullptr) : TAfxEdit(parent) {}
  QString EditMask() const { return inputMask(); }
  void SetEditMask(const QString& mask) { setInputMask(mask); }
};

class TAfxMemo : public QPlainTextEdit
{
  Q_OBJECT

public:
  explicit TAfxMemo(QWidget* parent = nullptr);

protected:
  bool event(QEvent* event) override;
};

class TAfxListBox : public QListWidget
{
  Q_OBJECT

public:
  explicit TAfxListBox(QWidget* parent = nullptr);
  // True when some rows lie outside the list (item height x item count not below its height).
  bool ItemsOverflow() const;

protected:
  bool event(QEvent* event) override;
};

class TAfxComboBox : public QComboBox
{
  Q_OBJECT

public:
  explicit TAfxComboBox(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
};

} // namespace tsx
