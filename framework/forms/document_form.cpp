/*
 * Puts a document view in a Qt window. Mouse, key, drag, resize and close events become calls on
 * the form's FormControl, and the image the view draws is copied back to the screen. The viewport
 * handles pointer, drag and scroll events, while the form filters the viewport's keys, runs the
 * tab set and follows its MDI window. The form and its view point at each other, so handlers test
 * Closing or a null View before they pass work on. Release drops the view and schedules the
 * deletion, and the destructor undoes whatever links remain.
 */
#include "framework/forms/document_form.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/controls/app_cursors.h"
#include "framework/document/document.h"
#include "framework/forms/document_form_control.h"
#include "framework/forms/view_drag.h"
#include "framework/forms/virtual_keys.h"
#include "platform/text_codec.h"
#include "platform/ui/widget_redraw.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDropEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace tsx {

namespace {
// Goes up in the constructor and down in the destructor, so a released form still counts until its
// deferred deletion runs.
int gFormCount = 0;
// A function-local static exists from its first use, so the factory can be set even during static
// initialisation. An empty factory means the default dispatcher class.
TAfxDocumentForm::TFormControlFactory& Factory()
{
  static TAfxDocumentForm::TFormControlFactory f;
  return f;
}
// Every button other than right and middle, side buttons included, is reported as left.
TMouseButton ButtonOf(Qt::MouseButton b)
{
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}
} // namespace

// Builds a bit set: a double click with Shift and the left button held gives ssShift | ssLeft |
// ssDouble. On a release Qt no longer lists the released button among the held ones, so callers
// pass that button separately.
TShiftState ShiftStateOf(Qt::KeyboardModifiers m, Qt::MouseButtons b, bool dbl)
{
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  if (dbl) s |= ssDouble;
  return s;
}

bool ViewLiveScroll = true;

// The cast gives null both for a view without a form and for a form link of another class.
// ViewLiveScroll is not changed, so windows made later still take that value.
void SetViewScrollTracking(TAfxDocumentView& view, bool on)
{
  auto* form = dynamic_cast<TAfxDocumentForm*>(view.Form);
  if (!form || !form->ViewPort) return;
  form->ViewPort->horizontalScrollBar()->setTracking(on);
  form->ViewPort->verticalScrollBar()->setTracking(on);
}

// ---- Viewport ------------------------------------------------------------------------------

TAfxDocumentViewPort::TAfxDocumentViewPort(TAfxDocumentForm* form)
    : QAbstractScrollArea(form), form_(form)
{
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking Qt sends moves only while a button is held, and the tools would get no hover
  // moves.
  viewport()->setMouseTracking(true);
  // Qt does not erase the background first, so the image copied in paintEvent must supply the
  // pixels.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  // With the bars permanently shown, a range change cannot show or hide one, which would resize
  // the viewport and start another layout.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  horizontalScrollBar()->setTracking(ViewLiveScroll);
  verticalScrollBar()->setTracking(ViewLiveScroll);
}

void TAfxDocumentViewPort::SyncScrollBars()
{
  TAfxDocumentView* v = form_->View;
  if (!v || !v->ViewPort) return;
  // Setting a range or value can make Qt call scrollContentsBy, which would scroll the view to
  // half-updated positions. The flag makes it return at once.
  syncing_ = true;
  const TAfxViewPort& p = *v->ViewPort;
  horizontalScrollBar()->setPageStep(p.ClientWidth());
  verticalScrollBar()->setPageStep(p.ClientHeight());
  horizontalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setSingleStep(16);
  // The range is the part that does not fit: 2000 wide in an 800 pixel client gives 0 to 1200, and
  // a page narrower than the client gives 0 to 0.
  horizontalScrollBar()->setRange(0, std::max(0, p.HorzRange - p.ClientWidth()));
  verticalScrollBar()->setRange(0, std::max(0, p.VertRange - p.ClientHeight()));
  // The positions come after the ranges because Qt clamps a value to the range in force.
  horizontalScrollBar()->setValue(p.HorzPosition);
  verticalScrollBar()->setValue(p.VertPosition);
  syncing_ = false;
}

void TAfxDocumentViewPort::paintEvent(QPaintEvent*)
{
  TAfxDocumentView* v = form_->View;
  if (form_->Closing || !v || !v->ViewPort) return;
  {
    // The status line says "Redrawing..." while the view draws; it must wait for this paint.
    const TWidgetPaintScope painting;
    // The dispatcher brings the backing image up to date before the copy below. The painter is
    // opened only afterwards.
    form_->FormControl->Paint();
  }
  QPainter painter(viewport());
  painter.drawImage(0, 0, v->ViewPort->Surface.Image());
}

void TAfxDocumentViewPort::resizeEvent(QResizeEvent* e)
{
  QAbstractScrollArea::resizeEvent(e);
  form_->FormControl->FormResize();
}

// Qt calls this when a bar's value changes. The deltas are ignored, since the bars' values already
// give the absolute position.
void TAfxDocumentViewPort::scrollContentsBy(int, int)
{
  TAfxDocumentView* v = form_->View;
  if (syncing_ || form_->Closing || !v) return;
  // The mark comes off for the scroll and goes back on the repainted window, where it was.
  const bool marked = v->ToolMarkShown;
  HideToolCursor(v);
  v->ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
  if (marked) {
    v->UpdateNow();
    ShowToolCursor(v);
  }
  viewport()->update();
}

void TAfxDocumentViewPort::mousePressEvent(QMouseEvent* e)
{
  if (form_->Closing) return;
  ApplicationHook().CloseDropDowns();
  TAfxDocumentView* v = form_->View;
  // A right click on an inactive view activates it before the tool sees the press.
  if (e->button() == Qt::RightButton && v && !v->IsActive()) {
    // The focus change normally activates the view through focusInEvent. The explicit FormActivate
    // covers a viewport that already had the focus and gets no such event; a second activation
    // does nothing.
    form_->setFocus();
    setFocus();
    form_->FormActivate();
  }
  // Lets the matching left release count as a click.
  pressed_ = true;
  const QPoint p = e->position().toPoint();
  form_->FormControl->ViewMouseDown(ButtonOf(e->button()),
                                    ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
}

// For a left double click Qt sends press, release, double click, release. The dispatcher therefore
// sees down, click, up, then double click, down with ssDouble, up.
void TAfxDocumentViewPort::mouseDoubleClickEvent(QMouseEvent* e)
{
  if (form_->Closing) return;
  form_->FormControl->ViewDblClick();
  const QPoint p = e->position().toPoint();
  pressed_ = false; // a double click is not also a click on its release
  form_->FormControl->ViewMouseDown(ButtonOf(e->button()),
                                    ShiftStateOf(e->modifiers(), e->buttons(), true), p.x(), p.y());
}

void TAfxDocumentViewPort::mouseMoveEvent(QMouseEvent* e)
{
  if (form_->Closing) return;
  const QPoint p = e->position().toPoint();
  form_->FormControl->ViewMouseMove(ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TAfxDocumentViewPort::mouseReleaseEvent(QMouseEvent* e)
{
  if (form_->Closing) return;
  const QPoint p = e->position().toPoint();
  // The click goes out before the mouse-up, and only if a press came first that was not part of a
  // double click.
  if (pressed_ && e->button() == Qt::LeftButton) form_->FormControl->ViewClick();
  pressed_ = false;
  form_->FormControl->ViewMouseUp(ButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                                  p.x(), p.y());
}

void TAfxDocumentViewPort::enterEvent(QEnterEvent*)
{
  if (!form_->Closing) form_->FormControl->ViewMouseEnter();
}

void TAfxDocumentViewPort::leaveEvent(QEvent*)
{
  if (!form_->Closing) form_->FormControl->ViewMouseLeave();
}

void TAfxDocumentViewPort::focusInEvent(QFocusEvent* e)
{
  QAbstractScrollArea::focusInEvent(e);
  if (!form_->Closing) form_->FormActivate();
}

// Keeps the point and source for a later leave event. The states passed are 0 for enter, 1 for
// leave and 2 for move. Accept starts false, so a dispatcher that does not touch it refuses the
// drag.
bool TAfxDocumentViewPort::DragOver(QDropEvent& e, int state)
{
  dragPoint_ = e.position().toPoint();
  dragSource_ = DragSourceOf(e);
  bool accept = false;
  form_->FormControl->ViewDragOver(dragSource_, dragPoint_.x(), dragPoint_.y(), state, accept);
  return accept;
}

void TAfxDocumentViewPort::dragEnterEvent(QDragEnterEvent* e)
{
  if (form_->Closing) return e->ignore();
  const bool accept = DragOver(*e, 0);
  e->accept();
  // A refusal is expressed by the action alone; the event itself stays accepted.
  e->setDropAction(accept ? e->proposedAction() : Qt::IgnoreAction);
}

void TAfxDocumentViewPort::dragMoveEvent(QDragMoveEvent* e)
{
  if (form_->Closing) return e->ignore();
  if (DragOver(*e, 2))
    e->acceptProposedAction();
  else
    e->ignore();
}

void TAfxDocumentViewPort::dragLeaveEvent(QDragLeaveEvent* e)
{
  e->accept();
  if (form_->Closing) return;
  bool accept = false;
  // Repeats the last known position and source. The source is null if that object has since been
  // destroyed, and the answer is not used.
  form_->FormControl->ViewDragOver(dragSource_, dragPoint_.x(), dragPoint_.y(), 1, accept);
}

void TAfxDocumentViewPort::dropEvent(QDropEvent* e)
{
  if (form_->Closing) return e->ignore();
  const QPoint p = e->position().toPoint();
  // ViewDragDrop returns no verdict, so the drop is accepted whatever the tool did with it.
  form_->FormControl->ViewDragDrop(DragSourceOf(*e), p.x(), p.y());
  e->acceptProposedAction();
}

// ---- Form ----------------------------------------------------------------------------------

void TAfxDocumentForm::SetFormControlFactory(TFormControlFactory factory)
{
  Factory() = std::move(factory);
}
int TAfxDocumentForm::FormCount()
{
  return gFormCount;
}

TAfxDocumentForm::TAfxDocumentForm(TAfxDocumentView* view, QWidget* parent)
    : QWidget(parent), View(view)
{
  ++gFormCount;
  // Closing must not delete the form by itself; Release schedules that.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The dispatcher has to exist before the viewport, whose handlers use FormControl without a null
  // test. A factory therefore runs while the form's ViewPort is still null.
  FormControl = Factory() ? Factory()(this) : std::make_unique<TAfxDocumentFormControl>(this);
  resize(395, 266);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ViewPort = new TAfxDocumentViewPort(this);
  layout->addWidget(ViewPort, 1);
  InfoPanel = new QWidget(this);
  InfoPanel->setFixedHeight(23);
  auto* panelLayout = new QVBoxLayout(InfoPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  InfoViewTab = new QTabBar(InfoPanel);
  InfoViewTab->setShape(QTabBar::RoundedSouth);
  InfoViewTab->setFixedHeight(21);
  panelLayout->addWidget(InfoViewTab);
  layout->addWidget(InfoPanel);
  InfoPanel->setVisible(view && view->InfoPanelVisible);
  connect(InfoViewTab, &QTabBar::currentChanged, this, [this](int tab) { InfoViewTabChange(tab); });
  // Focus given to the form lands on the viewport, whose focusInEvent activates the view.
  setFocusProxy(ViewPort);
  ViewPort->installEventFilter(this);
  if (View) {
    View->Form = this;
    if (View->ViewPort) {
      // The listener holds a raw pointer to this form, so the destructor resets it while the view
      // is still linked. Only the changed rectangle is repainted.
      View->ViewPort->Surface.SetChangeListener([this](const QRect& r) {
        if (!Closing && ViewPort) ViewPort->viewport()->update(r);
      });
    }
    setWindowTitle(QString::fromStdString(View->Caption));
  }
  // Runs once the child widgets and the link from the view are in place, so an overriding
  // dispatcher can use them.
  FormControl->FormCreate();
  if (View) View->FormCreated();
}

// Closing is set first so that handlers ignore events raised during the teardown. View itself is
// not cleared here, so FormDestroy can still reach a view that was not released earlier.
TAfxDocumentForm::~TAfxDocumentForm()
{
  Closing = true;
  if (View) {
    if (View->ViewPort) View->ViewPort->Surface.SetChangeListener({});
    View->Form = nullptr;
  }
  FormControl->FormDestroy();
  --gFormCount;
  // With the last form gone there is no document window for the commands to act on, and no view
  // may remain recorded as active.
  if (gFormCount == 0) {
    ApplicationHook().DisableDocumentCommands();
    DocState().ActiveView = nullptr;
  }
}

void TAfxDocumentForm::SetAlternateClient(QWidget* client)
{
  // Without this test, setting the same client again would delete the widget about to be
  // installed.
  if (client == AlternateClient) return;
  delete AlternateClient;
  AlternateClient = client;
  if (!client) {
    ShowAlternateClient(false);
    return;
  }
  client->setParent(this);
  // The cast holds because the constructor installs a QVBoxLayout. The client goes above the
  // viewport with the same stretch, and as one of them is hidden the other fills the space.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, client, 1);
  // Applies the remembered request: a client supplied after ShowAlternateClient(true) appears at
  // once.
  ShowAlternateClient(AlternateShown);
}

void TAfxDocumentForm::ShowAlternateClient(bool show)
{
  // The request is stored even when there is no client to show yet.
  AlternateShown = show;
  const bool alternate = AlternateClientShown();
  // Hide first, so that the two never share the space for a moment.
  if (alternate) {
    ViewPort->hide();
    AlternateClient->show();
  } else {
    if (AlternateClient) AlternateClient->hide();
    ViewPort->show();
  }
  // Applies the new geometry now, so that FormResize measures the viewport's new size and not the
  // old one.
  layout()->activate();
  // A hidden form is laid out when it is shown.
  if (!Closing && isVisible()) FormControl->FormResize();
}

void TAfxDocumentForm::FormActivate()
{
  if (!Closing) FormControl->ActivateView();
}

void TAfxDocumentForm::ViewChanged()
{
  if (!View || Closing) return;
  setWindowTitle(QString::fromStdString(View->Caption));
  ViewPort->viewport()->setCursor(View->CursorId ? AppCursor(View->CursorId)
                                                 : QCursor(Qt::ArrowCursor));
  const std::string& hint = View->Hint;
  // The first character of the hint is left out of the tip: "xMove" shows "Move", while an empty
  // or one-character hint gives an empty tip.
  const QString tip = StringToQString(hint.size() > 1 ? hint.substr(1) : std::string());
  QWidget* client = ViewPort->viewport();
  if (client->statusTip() != tip) {
    client->setStatusTip(tip);
    // A tool's prompt changes while the pointer rests on the view: show it now, not on the next
    // entry.
    if (client->underMouse()) {
      QStatusTipEvent event(tip);
      QApplication::sendEvent(client, &event);
    }
  }
  ViewPort->SyncScrollBars();
}

void TAfxDocumentForm::LayoutChanged()
{
  if (!View || Closing) return;
  InfoPanel->setVisible(View->InfoPanelVisible);
  FormControl->FormResize();
}

void TAfxDocumentForm::Release()
{
  // The view is going: the form follows once its pending events are handled.
  Closing = true;
  // Deletion waits for the event loop, so handlers may still run; the null pointer keeps them off
  // the departing view.
  View = nullptr;
  // Deleting the MDI window also deletes the form, which is its child, so just one of the two is
  // scheduled.
  if (QWidget* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
    sub->deleteLater();
  else
    deleteLater();
}

void TAfxDocumentForm::InfoViewTabChange(int newTab)
{
  // With no view to ask, the index is only remembered as the place a later refusal returns to.
  if (!View || Closing) {
    InfoViewTabShown = newTab;
    return;
  }
  // The view may refuse the change; the tab bar then shows the old tab again.
  bool allow = true;
  View->InfoViewTabChanging(newTab, allow);
  // A refusal can be honoured only while the previous tab exists. For the first tab
  // InfoViewTabShown is -1, so the change stands.
  if (!allow && InfoViewTabShown >= 0 && InfoViewTabShown < InfoViewTab->count()) {
    // Without the blocker, going back would emit currentChanged and ask the view again about the
    // old tab.
    const QSignalBlocker quiet(InfoViewTab);
    InfoViewTab->setCurrentIndex(InfoViewTabShown);
    return;
  }
  InfoViewTabShown = newTab;
  View->InfoViewTabChanged();
}

void TAfxDocumentForm::WindowStateChanged(Qt::WindowStates from, Qt::WindowStates to)
{
  if (Closing || !View || View != ActiveDocumentView()) return;
  // Activation changes arrive as state changes too; only a change of size counts.
  constexpr Qt::WindowStates sizes =
      Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  if ((from & sizes) == (to & sizes)) return;
  // Maximised to minimised sets the mark and minimised to maximised leaves it alone. Any other
  // change of size, such as minimised to normal, clears it.
  if ((from & Qt::WindowMaximized) && (to & Qt::WindowMinimized))
    View->MinimisedFromMaximised = true;
  else if (!((from & Qt::WindowMinimized) && (to & Qt::WindowMaximized)))
    View->MinimisedFromMaximised = false;
}

bool TAfxDocumentForm::event(QEvent* e)
{
  // The MDI window becomes the parent only after construction, or may change later, so the filter
  // is installed on each parent change.
  if (e->type() == QEvent::ParentChange) {
    if (QWidget* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
      sub->installEventFilter(this);
  }
  // Tab has to be caught here because QWidget::event uses it to move the focus before
  // keyPressEvent is reached.
  if (e->type() == QEvent::KeyPress && DialogKeyTaken(*static_cast<QKeyEvent*>(e))) return true;
  return QWidget::event(e);
}

bool TAfxDocumentForm::DialogKeyTaken(const QKeyEvent& k)
{
  if (Closing || !View || (k.key() != Qt::Key_Tab && k.key() != Qt::Key_Backtab)) return false;
  uint16_t key = VirtualKeyOf(k);
  FormControl->DialogKey(key, ShiftStateOf(k.modifiers(), Qt::NoButton));
  // The dispatcher keeps the key by setting it to 0 through the reference. The default DialogKey
  // leaves it alone, so the answer is then false.
  return key == 0;
}

bool TAfxDocumentForm::eventFilter(QObject* watched, QEvent* e)
{
  if (watched == parentWidget() && e->type() == QEvent::WindowStateChange) {
    // The MDI window passes through intermediate states (a maximise from minimised restores
    // first): the change counts once the window has settled.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // The parent is looked up again because it may have changed since the call was queued.
          // Take minimised, normal, maximised in one go: two calls are queued and both see
          // maximised. The first reports minimised to maximised, and the second compares equal
          // states and does nothing.
          QWidget* sub = parentWidget();
          if (!sub) return;
          const Qt::WindowStates now = sub->windowState();
          WindowStateChanged(SettledWindowState, now);
          SettledWindowState = now;
        },
        Qt::QueuedConnection);
    return false;
  }
  if (watched == ViewPort && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Tab is checked here as well as in event(), because keys pressed while the viewport has the
    // focus are stopped by this filter and never reach the form's event().
    if (e->type() == QEvent::KeyPress && DialogKeyTaken(*k)) return true;
    if (e->type() == QEvent::KeyPress)
      keyPressEvent(k);
    else
      keyReleaseEvent(k);
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

void TAfxDocumentForm::closeEvent(QCloseEvent* e)
{
  // A form that is already closing, or has lost its view, closes without asking.
  if (Closing || !View) {
    e->accept();
    return;
  }
  // When the program closes, every document has already been asked once.
  if (!ApplicationClosing && !FormControl->FormCloseQuery()) {
    e->ignore();
    return;
  }
  e->accept();
  // The default FormClose sets Closing and releases the view, so the view must not be used after
  // this call.
  FormControl->FormClose();
}

void TAfxDocumentForm::keyPressEvent(QKeyEvent* e)
{
  if (Closing || !View) return;
  uint16_t key = VirtualKeyOf(*e);
  // The dispatcher may change its copy of the key, but the character below is sent regardless. A
  // key without a virtual code skips this call and can still produce a character.
  if (key) FormControl->FormKeyDown(key, ShiftStateOf(e->modifiers(), Qt::NoButton));
  const QString text = e->text();
  // Only a single character with a code from 8 to 255 is passed on: Backspace (8) and Enter (13)
  // get through, while code 1 or longer text does not.
  if (text.size() == 1 && text[0].unicode() < 256 && text[0].unicode() >= 8) {
    char c = char(text[0].unicode());
    FormControl->FormKeyPress(c);
  }
}

void TAfxDocumentForm::keyReleaseEvent(QKeyEvent* e)
{
  // Auto-repeat releases are dropped, so a held key gives many key-downs but one key-up.
  if (Closing || !View || e->isAutoRepeat()) return;
  uint16_t key = VirtualKeyOf(*e);
  if (key) FormControl->FormKeyUp(key, ShiftStateOf(e->modifiers(), Qt::NoButton));
}

void TAfxDocumentForm::resizeEvent(QResizeEvent* e)
{
  QWidget::resizeEvent(e);
  if (!Closing) FormControl->FormResize();
}

void TAfxDocumentForm::showEvent(QShowEvent* e)
{
  QWidget::showEvent(e);
  if (!Closing) FormControl->FormShow();
}

void TAfxDocumentForm::hideEvent(QHideEvent* e)
{
  QWidget::hideEvent(e);
  if (!Closing) FormControl->FormHide();
}

} // namespace tsx
