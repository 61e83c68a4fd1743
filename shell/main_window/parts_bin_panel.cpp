/*
 * Sizes and lays out the parts bin, whose open or collapsed state is nothing but its current
 * width. The split bar turns mouse events into BeginDrag, DragTo and EndDrag; during a drag only
 * an outline moves, and the width changes on release. Width changes in this class go through
 * ApplyWidth, which remembers the last open width and emits OpenChanged when the state flips. The
 * resize event that follows places the child controls, or hides them when collapsed.
 */
#include "shell/main_window/parts_bin_panel.h"

#include "framework/app/progress.h"
#include "framework/app/shell_look.h"
#include "shell/main_window/drag_outline.h"
#include "shell/resources/toolbar_glyphs.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace tsx {

namespace {
// Equal to CollapsedWidth, so a collapsed panel is just the bar and can still be grabbed. Change
// the two together.
constexpr int BarWidth = 4;
constexpr int ThumbnailHeight = 80; // the designed size
} // namespace

TSplitBar::TSplitBar(TPartsBinPanel* panel) : QWidget(panel), panel_(panel)
{
  setObjectName("imgSplitBar");
  setCursor(Qt::SplitHCursor);
}

void TSplitBar::mousePressEvent(QMouseEvent* e)
{
  const int x = int(e->position().x());
  if (e->button() == Qt::LeftButton && x >= 0 && x <= BarWidth) panel_->BeginDrag(x);
}

void TSplitBar::mouseMoveEvent(QMouseEvent* e)
{
  // While the button is held Qt keeps sending moves to the bar, so x may be negative or far beyond
  // the bar's width.
  if (panel_->Dragging()) panel_->DragTo(int(e->position().x()));
}

void TSplitBar::mouseReleaseEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) panel_->EndDrag(int(e->position().x()));
}

void TSplitBar::mouseDoubleClickEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) panel_->SplitterDoubleClicked();
}

TPartsBinPanel::TPartsBinPanel(QWidget* parent) : QWidget(parent)
{
  setObjectName("LibrarySplit");
  setStatusTip("Components parts bin");
  imgSplitBar = new TSplitBar(this);
  LibraryThumbnailShape = new QFrame(this);
  LibraryThumbnailShape->setObjectName("LibraryThumbnailShape");
  LibraryThumbnailShape->setFrameStyle(QFrame::Box | QFrame::Plain);
  LibraryThumbnail = new QLabel(this);
  LibraryThumbnail->setObjectName("LibraryThumbnail");
  LibraryThumbnail->setStatusTip("Shows a 'thumbnail' preview of the selected item");
  LibraryThumbnail->setAlignment(Qt::AlignCenter);
  LibraryThumbnail->setAutoFillBackground(true);
  LibraryThumbnail->setBackgroundRole(QPalette::Base);
  cboLibrary = new QComboBox(this);
  cboLibrary->setObjectName("cboLibrary");
  cboLibrary->setToolTip("Parts Bin Library");
  cboLibrary->setStatusTip("Shows the available libraries");
  LibraryBrowseBtn = new QToolButton(this);
  LibraryBrowseBtn->setObjectName("LibraryBrowseBtn");
  LibraryBrowseBtn->setToolTip("Select Category");
  LibraryBrowseBtn->setStatusTip(
      "Choose which categories (groups) of libraries are shown in the parts bin");
  LibraryBrowseBtn->setText("...");
  SetButtonGlyph(*LibraryBrowseBtn, CategoryButtonGlyph, 0, true);
  LibraryViewPortBevel = new QFrame(this);
  LibraryViewPortBevel->setObjectName("LibraryViewPortBevel");
  LibraryViewPortBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LibraryViewPort = new QScrollArea(this);
  LibraryViewPort->setObjectName("LibraryViewPort");
  LibraryViewPort->setFrameShape(QFrame::NoFrame);
  LibraryViewPort->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bin starts collapsed; the first ToggleOpen uses the initial LastOpenWidth of 240, or less
  // in a narrow window.
  setFixedWidth(CollapsedWidth);
}

// A window 1000 wide allows 500; one 120 wide gives 80, because the minimum wins over the half.
int TPartsBinPanel::LargestWidth() const
{
  const QWidget* window = this->window();
  return std::max(MinimumOpenWidth, (window ? window->width() : 0) / 2);
}

void TPartsBinPanel::ApplyWidth(int w)
{
  // Read before setFixedWidth, since IsOpen looks at the width itself. Collapsing leaves
  // LastOpenWidth alone, so after 300 and then 4 the next ToggleOpen asks for 300.
  // MinimumOpenWidth and LargestWidth are not applied here; that is up to the caller.
  const bool wasOpen = IsOpen();
  if (w > CollapsedWidth) LastOpenWidth = int16_t(w);
  setFixedWidth(std::max(w, CollapsedWidth));
  if (wasOpen != IsOpen()) emit OpenChanged(IsOpen());
}

void TPartsBinPanel::ToggleOpen()
{
  if (IsOpen())
    ApplyWidth(CollapsedWidth);
  else
    ApplyWidth(std::min<int>(LastOpenWidth, LargestWidth()));
}

void TPartsBinPanel::SetPartsBinResize(bool on)
{
  resizeAllowed_ = on;
  show();
  imgSplitBar->setEnabled(on);
  imgSplitBar->setStatusTip(on ? "Drag to adjust the size of the parts bin."
                               : "$$$Parts bin locked. Size cannot be adjusted.");
}

void TPartsBinPanel::KeepWidthInRange()
{
  // Leaves a collapsed bin collapsed.
  if (width() <= MinimumOpenWidth) return;
  int w = std::min(width(), LargestWidth());
  // A locked bin is held at 240 or more, even past half the window: in a window 400 wide it gets
  // 240, where an unlocked one is cut to 200.
  if (!resizeAllowed_) w = std::max(w, 240);
  if (w != width()) ApplyWidth(w);
}

// The bar is on the left edge, so moving left widens the bin. From width 240 with the drag begun
// at x 2, x -58 gives 300, and x 182 gives 60, which is below the minimum and collapses the bin.
int TPartsBinPanel::DraggedWidth(int x) const
{
  // Measured from where the drag began, so that a click without a move keeps the width.
  const int w = width() - (x - dragStart_);
  if (w < MinimumOpenWidth) return CollapsedWidth;
  return std::min(w, LargestWidth());
}

void TPartsBinPanel::BeginDrag(int x)
{
  if (!resizeAllowed_) return;
  dragging_ = true;
  dragStart_ = x;
  ShowStatusText("Resize the parts bin then release the mouse button");
  DisableStatusPrompts();
  // Made on the first drag and then reused. It is given the panel's parent because it must show
  // outside the panel, and because DragTo places it in the parent's co-ordinates.
  if (!outline_) outline_ = new TDragOutline(parentWidget());
  DragTo(x);
}

void TPartsBinPanel::DragTo(int x)
{
  if (!dragging_ || !outline_) return;
  // The future left edge of the bin, drawn over whatever lies there.
  const int edge = geometry().right() + 1 - DraggedWidth(x);
  outline_->setGeometry(edge, y(), 3, height());
  outline_->show();
  outline_->raise();
}

void TPartsBinPanel::EndDrag(int x)
{
  if (!dragging_) return;
  dragging_ = false;
  if (outline_) outline_->hide();
  // ToggleOpen has already set the width. Without this branch a release at x 2, measured from a
  // dragStart_ of 0, would turn a fresh 240 into 238.
  if (SplitterDoubleClicked_) {
    // The release that follows a double-click changes nothing.
    SplitterDoubleClicked_ = false;
  } else {
    ApplyWidth(DraggedWidth(x));
  }
  EnableStatusPrompts();
  ShowStatusText("");
}

void TPartsBinPanel::SplitterDoubleClicked()
{
  if (!resizeAllowed_) return;
  SplitterDoubleClicked_ = true;
  dragging_ = true; // so that the release is the one that follows the double-click
  dragStart_ = 0;
  ToggleOpen();
}

void TPartsBinPanel::resizeEvent(QResizeEvent* e)
{
  QWidget::resizeEvent(e);
  LibrarySplitResize();
}

void TPartsBinPanel::LibrarySplitResize()
{
  imgSplitBar->setGeometry(0, 0, BarWidth, height());
  const bool open = IsOpen();
  for (QWidget* w :
       {static_cast<QWidget*>(LibraryThumbnail), static_cast<QWidget*>(LibraryThumbnailShape),
        static_cast<QWidget*>(cboLibrary), static_cast<QWidget*>(LibraryBrowseBtn),
        static_cast<QWidget*>(LibraryViewPort), static_cast<QWidget*>(LibraryViewPortBevel)})
    w->setVisible(open);
  if (!open) return;
  const int margin = NewShellLook ? 2 : 4;
  const int inner = width() - (NewShellLook ? 8 : 14);
  const int left = BarWidth + margin;
  LibraryThumbnail->setGeometry(left, margin, inner, ThumbnailHeight);
  LibraryThumbnailShape->setGeometry(LibraryThumbnail->geometry().adjusted(-2, -2, 2, 2));
  // With the new look the preview starts at 2 and is 80 high, its frame spans 0 to 83, and the
  // combo starts at 88.
  const int comboTop = LibraryThumbnailShape->geometry().bottom() + 1 + 4;
  const int button = cboLibrary->sizeHint().height();
  LibraryBrowseBtn->setGeometry(width() - 2 - button, comboTop, button, button);
  cboLibrary->setGeometry(left, comboTop, LibraryBrowseBtn->x() - 2 - left, button);
  const int tilesTop = comboTop + button + 8;
  const int bottom = height() - (NewShellLook ? 10 : 7);
  // In a very short panel the space left would be negative, so the height stops at 0.
  LibraryViewPort->setGeometry(left, tilesTop, inner, std::max(0, bottom - tilesTop));
  LibraryViewPortBevel->setGeometry(LibraryViewPort->geometry().adjusted(-2, -2, 2, 2));
  // Both frames reach 2 pixels beyond their contents and overlap them, so they go behind their
  // siblings.
  LibraryViewPortBevel->lower();
  LibraryThumbnailShape->lower();
}

} // namespace tsx
