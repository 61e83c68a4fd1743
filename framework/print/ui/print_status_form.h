#pragma once
// The print status window: which document prints on which printer and the page being printed.
// It runs its page loop once it has shown (a queued call, so the user sees the window before the
// first page) and closes when the loop returns; Cancel asks the loop to stop between pages.
#include "framework/print/print_platform.h"

#include <QDialog>

#include <exception>
#include <functional>

class QLabel;
class QPushButton;

namespace tsx {

class TAfxPrintStatusForm : public QDialog
{
  Q_OBJECT

public:
  explicit TAfxPrintStatusForm(QWidget* parent = nullptr);

  // Shows the window modally around pageLoop; a failure of the loop is thrown again after the
  // window has closed, so no exception crosses the event loop.
  void Run(const TPrintStatusText& text, const std::function<void()>& pageLoop);
  void SetPageText(const QString& text);
  // Lets pending input through; true once Cancel was pressed during this run.
  bool CancelRequested();

  QLabel* PrintingLabel;
  QLabel* DocumentNameLabel;
  QLabel* PrintLabel1;
  QLabel* PrinterNameLabel;
  QLabel* PortNameLabel;
  QLabel* PageNumLabel;
  QPushButton* CancelBtn;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Escape and closing the window cancel the print rather than leaving the loop running.
  void reject() override;

private:
  void RunPageLoop();

  bool FirstActivation = false;
  bool cancelled_ = false;
  bool running_ = false;
  std::function<void()> pageLoop_;
  std::exception_ptr failure_;
};

// The window, made the first time it is needed and then kept.
TAfxPrintStatusForm& PrintStatusForm();

} // namespace tsx
