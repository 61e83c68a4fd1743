/*
 * Builds the open and save dialogs and gives the framework a factory for them, along with the
 * summary, zoom and main-window-close handlers. A dialog object holds plain settings; Execute
 * passes them to the Qt widget or the simplified form and runs it modally. The platform dialog
 * writes the chosen path back to FileName and leaves it untouched on Cancel. Both kinds find their
 * starting folder by the same rule: the set folder first, then the one the widget is in.
 */
#include "framework/forms/file_dialogs.h"

#include "framework/app/ctl3d.h"
#include "framework/app/main_window_close.h"
#include "framework/app/default_commands.h"
#include "framework/app/summary_info.h"
#include "framework/controls/help_context.h"
#include "framework/forms/custom_dialog_form.h"
#include "framework/forms/summary_info_dialog.h"
#include "framework/forms/zoom_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>

namespace tsx {

namespace {

// Keeps the order of the entries, because Execute turns the 1-based FilterIndex into a position in
// this list. The description "Text (*.txt; *.asc)" with the pattern "*.txt;*.asc" becomes "Text
// (*.txt *.asc)".
QStringList NameFilters(const std::string& filter)
{
  QStringList out;
  for (const TFilterEntry& f : ParseDialogFilter(filter)) {
    QString desc = QString::fromStdString(f.description);
    const QString patterns = QString::fromStdString(f.pattern).replace(';', ' ');
    // Qt reads the patterns from the last parentheses of the text, separated by blanks: those the
    // description shows (which may be written "*.a; *.b") give way to the entry's own.
    if (desc.endsWith(')') && desc.contains('(')) desc.truncate(desc.lastIndexOf('('));
    out << desc.trimmed() + " (" + patterns + ")";
  }
  return out;
}

QString StartFolder(const TFileDialog& d, const QFileDialog* widget)
{
  if (!d.InitialDir.empty()) return QString::fromStdString(d.InitialDir);
  if (widget) return widget->directory().absolutePath();
  return QDir::currentPath();
}

} // namespace

TPlatformFileDialog::TPlatformFileDialog(TFileDialogKind kind)
    : TFileDialog(kind), widget_(new QFileDialog(QApplication::activeWindow()))
{
  widget_->setOption(QFileDialog::DontUseNativeDialog);
}

TPlatformFileDialog::~TPlatformFileDialog()
{
  // The window that was active at construction, if any, is the widget's parent and may delete it
  // first; the QPointer is then null and this does nothing.
  delete widget_.data();
}

bool TPlatformFileDialog::Execute()
{
  QFileDialog& d = *widget_;
  d.setWindowTitle(QString::fromStdString(Title));
  const QStringList filters = NameFilters(Filter);
  d.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size())
    d.selectNameFilter(filters[FilterIndex - 1]);
  d.setAcceptMode(Kind == fdkSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(Kind == fdkOpen && (Options & fdFileMustExist) ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
  d.setOption(QFileDialog::DontConfirmOverwrite, !(Options & fdOverwritePrompt));
  d.setDefaultSuffix(QString::fromStdString(DefaultExt));
  // The folder is set before the name, so that a bare file name refers to it.
  d.setDirectory(StartFolder(*this, widget_));
  // A pattern such as "*.zqz" is the filter's business; a name is offered for editing.
  if (!FileName.empty() && FileName.find('*') == std::string::npos)
    d.selectFile(QString::fromStdString(FileName));
  SetHelpContext(&d, HelpContext);
  if (Ctl3D) ApplyCtl3D(&d);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  FileName = d.selectedFiles().front().toStdString();
  return true;
}

bool TCustomFileDialog::Execute()
{
  TCustomDlgForm form(*this, QApplication::activeWindow());
  SetHelpContext(&form, HelpContext);
  form.setWindowTitle(QString::fromStdString(Title));
  form.ChangeFolder(StartFolder(*this, Widget()));
  return form.exec() == QDialog::Accepted;
}

void InstallFileDialogs()
{
  SetFileDialogFactory([](TFileDialogKind kind) -> std::unique_ptr<TFileDialog> {
    // Read at each creation, so a change of UseCustomDialog affects the next dialog made, not
    // those that exist.
    if (UseCustomDialog) return std::make_unique<TCustomFileDialog>(kind);
    return std::make_unique<TPlatformFileDialog>(kind);
  });
  SetSummaryInfoHandler(RunSummaryInfoDialog);
  SetZoomDialogHandler(ShowZoomDialog);
  SetMainWindowCloser([] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
        // A window can refuse its close event; the first visible main window is the only one
        // asked.
        w->close();
        return;
      }
  });
}

} // namespace tsx
