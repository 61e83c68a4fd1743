#pragma once
// The window of a document view: an MDI child form holding the viewport on which the view
// paints and which receives the mouse, and an info panel with a tab set at the bottom. Every
// event goes to the form's dispatcher.
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QTabBar;

namespace tsx {

class TAfxDocumentForm;
class TAfxDocumentFormControl;

// The scrolling client area: shows the view's backing image and turns mouse events into the
// dispatcher's calls, in the order the tools expect (a double click arrives as the double-click
// call followed by a press carrying the double flag, then the release).
class TAfxDocumentViewPort : public QAbstractScrollArea
{
  Q_OBJECT
public:
  explicit TAfxDocumentViewPort(TAfxDocumentForm* form);
  TAfxDocumentForm* GetForm() const { return form_; }
  // Brings the scroll bars in line with the view's scroll ranges and positions.
  void SyncScrollBars();

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  // Drags reach the dispatcher as drag-over (enter, move, leave) and drop; an enter is always
  // taken so that the moves keep coming, as they do for a tool that refuses at first.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

private:
  // The dispatcher's drag-over with the event's source and position; answers its accept.
  bool DragOver(QDropEvent& e, int state);

  TAfxDocumentForm* form_;
  // A drag leave carries no position: the last one it moved to, and where it came from.
  QPoint dragPoint_;
  QPointer<QObject> dragSource_;
  bool syncing_ = false;
  bool pressed_ = false;
};

class TAfxDocumentForm : public QWidget, public TAfxDocumentView::TFormLink
{
  Q_OBJECT
public:
  // Makes the form of a screen view with the dispatcher class in force.
  explicit TAfxDocumentForm(TAfxDocumentView* view, QWidget* parent = nullptr);
  ~TAfxDocumentForm() override;

  TAfxDocumentView* GetView() const { return View; }
  TAfxDocumentViewPort* GetViewPort() const { return ViewPort; }
  TAfxDocumentFormControl* GetFormControl() const { return FormControl.get(); }
  QTabBar* GetInfoViewTab() const { return InfoViewTab; }
  QWidget* GetInfoPanel() const { return InfoPanel; }
  // A client that can take the viewport's place (the application's bill-of-materials grid); the
  // form owns it. Nil until the application gives one; a second one replaces the first.
  QWidget* GetAlternateClient() const { return AlternateClient; }
  void SetAlternateClient(QWidget* client);
  // Shows the alternate client instead of the viewport, or the viewport again, and lays the form
  // out. Without an alternate client the viewport stays.
  void ShowAlternateClient(bool show);
  bool AlternateClientShown() const { return AlternateClient && AlternateShown; }
  void SetClosing() { Closing = true; }
  bool IsClosing() const { return Closing; }

  // The main window calls it when the form's MDI window becomes active.
  void FormActivate();

  TAfxDocumentView* View;
  TAfxDocumentViewPort* ViewPort = nullptr;
  bool Closing = false;
  std::unique_ptr<TAfxDocumentFormControl> FormControl;
  QWidget* InfoPanel = nullptr;
  QTabBar* InfoViewTab = nullptr;
  QWidget* AlternateClient = nullptr;
  bool AlternateShown = false;
  // The tab shown before the last change, where a refused change goes back to.
  int InfoViewTabShown = -1;
  // The state of the form's MDI window when it last settled.
  Qt::WindowStates SettledWindowState = Qt::WindowNoState;

  // TFormLink
  void ViewChanged() override;
  void LayoutChanged() override;
  void Release() override;

  // How many document forms exist (the main window's count of MDI children).
  static int FormCount();

  // Makes the dispatcher of new forms; the application installs its own class here.
  using TFormControlFactory =
      std::function<std::unique_ptr<TAfxDocumentFormControl>(TAfxDocumentForm*)>;
  static void SetFormControlFactory(TFormControlFactory factory);

protected:
  // The form sees the keys before its controls do, so arrows reach the tool, not the scroll bars.
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Dialog keys (Tab, Shift+Tab) go to the dispatcher before focus moves; a parent MDI window is
  // watched for its minimise and maximise.
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

private:
  void InfoViewTabChange(int newTab);
  // Hands Tab and Shift+Tab to the dispatcher's DialogKey; true when it kept the key.
  bool DialogKeyTaken(const QKeyEvent& k);
  // The form's window went from one state to another while its view is active.
  void WindowStateChanged(Qt::WindowStates from, Qt::WindowStates to);
};

// Whether views scroll while a scroll bar's thumb is dragged (the framework's copy of the
// live-scroll option): every new view window takes it.
extern bool ViewLiveScroll;
// Switches thumb tracking of the view's scroll bars; a view without a window has none.
void SetViewScrollTracking(TAfxDocumentView& view, bool on);

// The shift state of a Qt event in the tools' terms.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                         bool dbl = false);

} // namespace tsx
