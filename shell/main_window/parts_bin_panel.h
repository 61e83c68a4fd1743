#pragma once
// The parts-bin panel at the main window's right edge: its splitter bar, the category button,
// the library combo, the preview of the selected item and the tile area with their frames. The
// panel sizes itself by the splitter; what it shows is the parts bin's own business.
#include <QWidget>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace tsx {

class TDragOutline;
class TPartsBinPanel;

// The bar at the panel's left edge that the user drags to size the parts bin.
class TSplitBar : public QWidget
{
  Q_OBJECT
public:
  explicit TSplitBar(TPartsBinPanel* panel);

protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
  TPartsBinPanel* panel_;
};

class TPartsBinPanel : public QWidget
{
  Q_OBJECT
public:
  explicit TPartsBinPanel(QWidget* parent = nullptr);

  static constexpr int CollapsedWidth = 4; // the new look's; every desktop here has it
  static constexpr int MinimumOpenWidth = 80;

  // Half the main window's width, at least 80.
  int LargestWidth() const;
  bool IsOpen() const { return width() > CollapsedWidth; }
  // A width above the collapsed one becomes the last open width.
  void ApplyWidth(int width);
  // Opens a collapsed bin at the last open width, collapses an open one.
  void ToggleOpen();
  // The splitter's state: shown, the bar enabled or locked, with its hint.
  void SetPartsBinResize(bool on);
  bool ResizeAllowed() const { return resizeAllowed_; }
  // The main window's resize: an open bin keeps within its limits.
  void KeepWidthInRange();

  // A drag of the splitter, with the pointer's x in the bar's co-ordinates.
  void BeginDrag(int x);
  void DragTo(int x);
  void EndDrag(int x);
  void SplitterDoubleClicked();
  bool Dragging() const { return dragging_; }

  int16_t LastOpenWidth = 240;
  bool SplitterDoubleClicked_ = false;

  TSplitBar* imgSplitBar;
  QToolButton* LibraryBrowseBtn;
  QComboBox* cboLibrary;
  QLabel* LibraryThumbnail;
  QFrame* LibraryThumbnailShape;
  QScrollArea* LibraryViewPort;
  QFrame* LibraryViewPortBevel;

signals:
  // The bin opened or collapsed: the Parts Bin button and menu item follow.
  void OpenChanged(bool open);

protected:
  void resizeEvent(QResizeEvent* e) override;

private:
  int DraggedWidth(int x) const;
  void LibrarySplitResize();

  bool resizeAllowed_ = true;
  bool dragging_ = false;
  int dragStart_ = 0;
  TDragOutline* outline_ = nullptr;
};

} // namespace tsx
