// One modal showing of a dialog made for it: freed when it closes, also when its parent took it
// along while it ran, with the closing step run once in each case.
#include "framework/controls/modal_run.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace tsx {
namespace {

TEST(ModalRunTest, TheDialogIsFreedOnceItClosesAndTheClosingStepRunsAfter)
{
  auto* dialog = new QDialog;
  QPointer<QDialog> watch(dialog);
  bool shownWhenClosed = true;
  int after = 0;
  QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
  const int result = RunModalAndRelease(dialog, [&] {
    shownWhenClosed = !watch.isNull();
    ++after;
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_TRUE(watch.isNull()) << "freed";
  EXPECT_FALSE(shownWhenClosed) << "the closing step runs once the dialog is gone";
  EXPECT_EQ(after, 1);
}

TEST(ModalRunTest, ADialogItsParentFreedWhileItRanIsNotFreedAgain)
{
  auto parent = std::make_unique<QWidget>();
  auto* dialog = new QDialog(parent.get());
  int after = 0;
  QTimer::singleShot(0, [&] { parent.reset(); });
  EXPECT_EQ(RunModalAndRelease(dialog, [&] { ++after; }), QDialog::Rejected);
  EXPECT_EQ(after, 1);
}

} // namespace
} // namespace tsx
