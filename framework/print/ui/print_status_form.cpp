/*
 * Shows print progress in a modal window and runs the page loop from inside that window's own
 * event loop. Run stores the loop and enters exec(); the show event queues RunPageLoop, which
 * calls the loop and then accepts the dialog so that exec() returns. The loop reports back through
 * SetPageText and CancelRequested while it runs. One window serves all jobs, so Run resets the
 * state of the previous one first.
 */
#include "framework/print/ui/print_status_form.h"

#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/shell_look.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tsx {

namespace {
constexpr int FormWidth = 220, FormHeight = 111;
// Room below the six labels for the Cancel button.
constexpr int ButtonRowHeight = 32;
constexpr int LabelLeft = 8, LabelWidth = 201, LabelHeight = 16;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int top)
{
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(LabelLeft, top, LabelWidth, LabelHeight);
  return label;
}
} // namespace

TAfxPrintStatusForm::TAfxPrintStatusForm(QWidget* parent) : QDialog(parent)
{
  setObjectName("AfxPrintStatusForm");
  setWindowTitle("Print Status");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setFixedSize(FormWidth, FormHeight + ButtonRowHeight);
  QFont f("MS Sans Serif");
  f.setPixelSize(11);
  f.setBold(true);
  setFont(f);
  PrintingLabel = MakeLabel(this, "PrintingLabel", "Printing", 8);
  DocumentNameLabel = MakeLabel(this, "DocumentNameLabel", "<doc>", 24);
  PrintLabel1 = MakeLabel(this, "PrintLabel1", "on the", 40);
  PrinterNameLabel = MakeLabel(this, "PrinterNameLabel", "<printer>", 56);
  PortNameLabel = MakeLabel(this, "PortNameLabel", "on <port>", 72);
  PageNumLabel = MakeLabel(this, "PageNumLabel", "", 88);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  // Centred at x = (220 - 75) / 2 = 72; it spans y 113 to 138 in a window 143 high.
  CancelBtn->setGeometry((FormWidth - 75) / 2, FormHeight + 2, 75, 25);
  connect(CancelBtn, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void TAfxPrintStatusForm::Run(const TPrintStatusText& text, const std::function<void()>& pageLoop)
{
  DocumentNameLabel->setText(MessageToQString(text.document));
  PrinterNameLabel->setText(MessageToQString(text.printer));
  PortNameLabel->setText(MessageToQString(text.port));
  PageNumLabel->clear();
  pageLoop_ = pageLoop;
  failure_ = nullptr;
  cancelled_ = false;
  exec();
  // The loop may hold references to the caller's locals, so it is not kept past the run.
  pageLoop_ = nullptr;
  // The exchange empties failure_ before the throw, so the kept window does not hold on to the
  // exception.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void TAfxPrintStatusForm::SetPageText(const QString& text)
{
  PageNumLabel->setText(text);
  // setText only schedules a paint, and the page loop keeps the event loop busy; repaint draws the
  // number at once.
  PageNumLabel->repaint();
}

bool TAfxPrintStatusForm::CancelRequested()
{
  // The page loop blocks normal event delivery, so a click on Cancel is handled here and sets
  // cancelled_ before it is read.
  QCoreApplication::processEvents();
  return cancelled_;
}

void TAfxPrintStatusForm::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  CentreOverMainForm(this);
  ApplyDialogLook(this);
  NoteDialogShown();
  FirstActivation = true;
  // Queued: the window paints before the first page is produced.
  QTimer::singleShot(0, this, [this] { RunPageLoop(); });
}

void TAfxPrintStatusForm::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TAfxPrintStatusForm::reject()
{
  if (running_)
    cancelled_ = true;
  else
    QDialog::reject();
}

void TAfxPrintStatusForm::RunPageLoop()
{
  // Each show allows one run: if two queued calls arrive, the second finds the flag cleared and
  // returns.
  if (!FirstActivation) return;
  FirstActivation = false;
  running_ = true;
  repaint();
  try {
    if (pageLoop_) pageLoop_();
  } catch (...) {
    // Catches everything so that accept() below is still reached and exec() can end.
    failure_ = std::current_exception();
  }
  running_ = false;
  accept();
}

namespace {
QPointer<TAfxPrintStatusForm>& FormSlot()
{
  // A QPointer turns null when the window is deleted, so PrintStatusForm then makes a new one and
  // DestroyForm deletes nothing.
  static QPointer<TAfxPrintStatusForm> form;
  return form;
}
// The window has no parent; it goes with the application.
void DestroyForm()
{
  delete FormSlot().data();
}
} // namespace

TAfxPrintStatusForm& PrintStatusForm()
{
  static const bool cleanUp = (qAddPostRoutine(DestroyForm), true);
  (void)cleanUp;
  if (!FormSlot()) FormSlot() = new TAfxPrintStatusForm();
  return *FormSlot();
}

} // namespace tsx
