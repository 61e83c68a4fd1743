#include "framework/app/dialog_counter.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/conversion/ui/conversion_progress_form.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLabel>

namespace tsx {

namespace {

TInfoCCDlg* ShownPanel()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* panel = dynamic_cast<TInfoCCDlg*>(w); panel && panel->isVisible()) return panel;
  return nullptr;
}

} // namespace

using ConversionProgressPanelTest = ShellFixture;

TEST_F(ConversionProgressPanelTest, TheProgramsPanelStandsBesideTheDocumentsWhileItIsUp)
{
  TMainForm& main = Start({});
  const TConversionPause pause = SetConversionPause([](int) {});
  const int16_t dialogs = ShownDialogCount;
  ShowConversionProgress("Converting...", {false, true, true, true, true});
  TInfoCCDlg* panel = ShownPanel();
  ASSERT_NE(panel, nullptr) << "the program installs the panel's window";
  EXPECT_EQ(panel->l1->text(), "Converting...");
  EXPECT_TRUE(panel->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(ShownDialogCount, dialogs + 1) << "requests of other programs wait meanwhile";
  // Its left edge lies 140 pixels short of its width left of the documents' right edge, so it
  // stands over the right part of the main window unless the screen's edge pushes it back.
  const QRect documents(main.centralWidget()->mapToGlobal(QPoint(0, 0)),
                        main.centralWidget()->size());
  EXPECT_GT(panel->x(), documents.center().x() - panel->width());
  SetConversionStepState(crAutoRoute, csRunning);
  EXPECT_TRUE(panel->Bevels[crAutoRoute]->isVisible());
  CloseConversionProgress();
  EXPECT_EQ(ShownPanel(), nullptr);
  EXPECT_EQ(ShownDialogCount, dialogs);
  SetConversionPause(pause);
}

} // namespace tsx
