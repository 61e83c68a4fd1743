#include "shell/services/shell_conversion_progress.h"

#include "pcb/conversion/conversion_progress.h"
#include "pcb/conversion/ui/conversion_progress_form.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/options/general_options.h"

#include <QMenuBar>
#include <QStatusBar>

namespace tsx {

namespace {

// The main window's client area (below its menu) and what its toolbar areas, parts bin and
// status bar take of it around the documents.
TConversionPanelFrame MainWindowFrame()
{
  TConversionPanelFrame f;
  TMainForm* form = MainForm;
  if (!form) return f;
  const int menuBottom = form->menuWidget() && form->menuWidget()->isVisible()
                             ? form->menuWidget()->geometry().bottom() + 1
                             : 0;
  const QPoint origin = form->mapToGlobal(QPoint(0, menuBottom));
  f.client = {origin.x(), origin.y(), origin.x() + form->width(),
              origin.y() + form->height() - menuBottom};
  const QRect centre = form->centralWidget() ? form->centralWidget()->geometry() : form->rect();
  f.leftDock = centre.left();
  f.topDock = centre.top() - menuBottom;
  f.rightDock = form->width() - (centre.right() + 1);
  const bool status = form->statusBar() && form->statusBar()->isVisible();
  f.statusBarHeight = status ? form->statusBar()->height() : 0;
  f.bottomDock = form->height() - f.statusBarHeight - (centre.bottom() + 1);
  if (form->LibrarySplit && form->LibrarySplit->isVisible())
    f.partsBinWidth = form->LibrarySplit->width();
  f.viewTabs = GeneralOptions.ViewTabs;
  return f;
}

} // namespace

void InstallShellConversionProgress()
{
  // Without a parent: the model owns the window, and it stays on top by its own flag.
  SetConversionWindowFactory([] { return MakeConversionProgressWindow(MainWindowFrame, nullptr); });
}

} // namespace tsx
