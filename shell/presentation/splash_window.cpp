/*
 * Keeps at most one splash window, held in Shown(), and repaints it directly whenever its text
 * changes, since the start-up does not return to the event loop in between. The calls come in the
 * order show, set text, close; setting a text or closing without a window does nothing. The
 * observer is kept apart from the window and outlives it.
 */
#include "shell/presentation/splash_window.h"

#include "framework/app/form_placement.h"
#include "framework/controls/dialog_look.h"
#include "platform/text_codec.h"
#include "shell/presentation/presentation_pictures.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace tsx {

namespace {

// The message line's width: the longest start-up text fits on one line.
constexpr int MessageWidth = 330;

// A QPointer turns nil by itself if the window is deleted elsewhere, so the callers' tests stay
// valid.
QPointer<TSplashDlg>& Shown()
{
  static QPointer<TSplashDlg> splash;
  return splash;
}

TSplashObserver& Observer()
{
  static TSplashObserver observer;
  return observer;
}

// Painted at once, without running the event loop: the start-up goes on in the same call.
void PaintNow(QWidget& window)
{
  window.repaint();
}

} // namespace

TSplashDlg::TSplashDlg(QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
  setObjectName("SplashDlg");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(12);
  Picture = new TFramedProductPicture(this);
  grid->addWidget(Picture, 0, 0, 4, 1);

  imgIcon = new QLabel(this);
  imgIcon->setObjectName("imgIcon");
  imgIcon->setPixmap(ProgramIcon());
  imgIcon->setFixedSize(ProgramIconSize, ProgramIconSize);
  VersionLabel = new QLabel("Tessarix 2.7", this);
  VersionLabel->setObjectName("VersionLabel");
  QFont big = VersionLabel->font();
  big.setPointSizeF(big.pointSizeF() * 1.8);
  big.setBold(true);
  VersionLabel->setFont(big);
  auto* title = new QHBoxLayout;
  title->setSpacing(10);
  title->addWidget(imgIcon);
  title->addWidget(VersionLabel, 1);
  grid->addLayout(title, 0, 1);
  grid->setRowStretch(1, 1);

  b1 = new QFrame(this);
  b1->setObjectName("b1");
  b1->setFrameShape(QFrame::HLine);
  b1->setFrameShadow(QFrame::Sunken);
  grid->addWidget(b1, 2, 1);
  lblMessage = new QLabel("Loading...", this);
  lblMessage->setObjectName("lblMessage");
  // One line, "&" as typed.
  lblMessage->setTextFormat(Qt::PlainText);
  // A fixed width keeps the window from changing size as the messages change.
  lblMessage->setFixedWidth(MessageWidth);
  grid->addWidget(lblMessage, 3, 1);
  ManageDialogShowing(*this, false);
}

void TSplashDlg::showEvent(QShowEvent* event)
{
  QFrame::showEvent(event);
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect s = screen->geometry();
  // QRect::right() is the last pixel inside, while this area ends one past it: a screen 1920 wide
  // starting at 0 has right() 1919 and gives 1920.
  const TRect area{s.left(), s.top(), s.right() + 1, s.bottom() + 1};
  const QSize size = frameGeometry().size();
  const TPoint at = PlacedFormPosition(area, size.width(), size.height(), 0, 0, true, area);
  move(at.x, at.y);
}

// A second call while the window exists leaves it and its text as they are.
void ShowSplashWindow()
{
  if (Shown()) return;
  Shown() = new TSplashDlg;
  Shown()->adjustSize();
  Shown()->show();
  PaintNow(*Shown());
}

void SetSplashText(const std::string& text)
{
  TSplashDlg* splash = Shown();
  if (!splash) return;
  splash->lblMessage->setText(StringToQString(text));
  PaintNow(*splash);
  // An empty std::function throws when called, hence the test. The observer gets the text read
  // back from the label, not the argument.
  if (Observer()) Observer()(splash->lblMessage->text());
}

void CloseSplashWindow()
{
  if (TSplashDlg* splash = Shown()) {
    // Cleared before hiding and deleting, so that code running meanwhile finds no splash window
    // instead of one half gone.
    Shown() = nullptr;
    splash->hide();
    delete splash;
  }
}

TSplashDlg* SplashWindow()
{
  return Shown();
}

TSplashObserver SetSplashObserver(TSplashObserver observer)
{
  // After the swap the parameter holds the former observer, which is returned so that the caller
  // can put it back. An empty one turns the reports off.
  std::swap(Observer(), observer);
  return observer;
}

} // namespace tsx
