/*
 * Builds the status bar and updates its text and progress panel. Each progress run starts with
 * ShowProgress, which resets the gauge and reveals the panel; the position, step and text calls
 * then change it, and HideProgress puts it away. Changes to text or position are painted at once,
 * so they can appear while a long operation keeps the event loop waiting.
 */
#include "shell/main_window/status_bar.h"

#include "platform/text_codec.h"
#include "platform/ui/widget_redraw.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace tsx {

namespace {
constexpr int StatusBarHeight = 19; // at 96 dots per inch, which the program keeps
constexpr size_t StatusTextCapacity = 255;
// Every status text is followed by this many blanks, so that a shorter text covers all of a
// longer one.
constexpr size_t StatusTextPadding = 148;
constexpr const char* WarningPrefix = "$$$";
} // namespace

TMainStatusBar::TMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
  setObjectName("StatusBar");
  setSizeGripEnabled(false);
  lblStatus = new QLabel(this);
  lblStatus->setObjectName("lblStatus");
  // The text runs on in blanks and may be long: it is cut at the bar's edge rather than widening
  // the main window.
  lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The stretch of 1 gives the label the width that the permanent progress panel leaves free.
  addWidget(lblStatus, 1);

  pnlProgress = new QFrame(this);
  pnlProgress->setObjectName("pnlProgress");
  auto* row = new QHBoxLayout(pnlProgress);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8); // the gauge's frame and the message stand 8 pixels apart
  LblProgressTitle = new QLabel(pnlProgress);
  LblProgressTitle->setObjectName("LblProgressTitle");
  ProgressBevel = new QFrame(pnlProgress);
  ProgressBevel->setObjectName("ProgressBevel");
  ProgressBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* inside = new QHBoxLayout(ProgressBevel);
  inside->setContentsMargins(2, 2, 2, 2);
  ProgressGauge = new QProgressBar(ProgressBevel);
  ProgressGauge->setObjectName("ProgressGauge");
  ProgressGauge->setTextVisible(false);
  ProgressGauge->setFixedWidth(150);
  inside->addWidget(ProgressGauge);
  LblProgressMsg = new QLabel(pnlProgress);
  LblProgressMsg->setObjectName("LblProgressMsg");
  row->addWidget(LblProgressTitle);
  row->addWidget(ProgressBevel);
  row->addWidget(LblProgressMsg);
  addPermanentWidget(pnlProgress);
  pnlProgress->hide();
  SetShown(true);
  ShowStatusText("");
}

void TMainStatusBar::SetShown(bool on)
{
  setFixedHeight(on ? StatusBarHeight : 0);
  setVisible(on);
}

void TMainStatusBar::ShowStatusText(const std::string& text)
{
  const bool warning = text.starts_with(WarningPrefix);
  // The 3 is the length of WarningPrefix and must change with it. "$$$Bad net" becomes "Bad net"
  // in red, 7 characters plus 148 blanks; a text of 120 would reach 268 and is cut to 255.
  std::string shown = text.empty() ? std::string("Ready") : warning ? text.substr(3) : text;
  shown.append(StatusTextPadding, ' ');
  if (shown.size() > StatusTextCapacity) shown.resize(StatusTextCapacity);
  QPalette palette = lblStatus->palette();
  // The colour is set on each call, so a normal text after a warning returns to the bar's own
  // colour.
  palette.setColor(QPalette::WindowText,
                   warning ? QColor(Qt::red) : this->palette().color(QPalette::WindowText));
  lblStatus->setPalette(palette);
  lblStatus->setText(MessageToQString(shown));
  RepaintWidgetNow(lblStatus);
}

void TMainStatusBar::ShowProgress(const std::string& title)
{
  LblProgressTitle->setText(MessageToQString(title + ":"));
  LblProgressMsg->clear();
  // Puts the maximum back to 100, so SetProgressMax has to be called after ShowProgress.
  ProgressGauge->setRange(0, 100);
  ProgressGauge->setValue(0);
  pnlProgress->show();
  RepaintProgress();
}

void TMainStatusBar::SetProgressMax(int16_t maximum)
{
  ProgressGauge->setMaximum(maximum);
}

void TMainStatusBar::SetProgressPosition(int16_t position, const std::string& text)
{
  LblProgressMsg->setText(MessageToQString(text));
  ProgressGauge->setValue(position);
  RepaintProgress();
}

void TMainStatusBar::CompleteProgress()
{
  // Qt shows a range of 0 to 0 as a busy indicator, so the maximum is raised to 1 to let the gauge
  // stand full.
  if (ProgressGauge->maximum() == 0) ProgressGauge->setMaximum(1);
  ProgressGauge->setValue(ProgressGauge->maximum());
  RepaintProgress();
}

void TMainStatusBar::StepProgress()
{
  // QProgressBar ignores values outside its range, so a step beyond the maximum leaves the gauge
  // full.
  ProgressGauge->setValue(ProgressGauge->value() + 1);
  RepaintProgress();
}

void TMainStatusBar::StepProgressText(const std::string& text)
{
  // Set before the step, so that one repaint shows the new text and position together.
  LblProgressMsg->setText(MessageToQString(text));
  StepProgress();
}

void TMainStatusBar::SetProgressText(const std::string& text)
{
  LblProgressMsg->setText(MessageToQString(text));
  RepaintProgress();
}

void TMainStatusBar::HideProgress()
{
  pnlProgress->hide();
}

void TMainStatusBar::RepaintProgress()
{
  if (pnlProgress->isVisible()) RepaintWidgetNow(pnlProgress);
}

} // namespace tsx
