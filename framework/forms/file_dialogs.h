#pragma once
// The file dialogs behind CreateOpenDialog and CreateSaveDialog: the platform's (Qt's own, not a
// desktop portal, so every desktop shows the same dialog) or, with UseCustomDialog, the
// simplified form. Both answer a full path with the default extension added.
#include "framework/app/file_dialog.h"

#include <QFileDialog>
#include <QPointer>

namespace tsx {

class TPlatformFileDialog : public TFileDialog
{
public:
  explicit TPlatformFileDialog(TFileDialogKind kind);
  ~TPlatformFileDialog() override;
  bool Execute() override;
  QFileDialog* Widget() const override { return widget_; }

private:
  QPointer<QFileDialog> widget_;
};

// TCOpenDialog and TCSaveDialog: the platform dialog's settings run through the simplified form,
// which starts in the folder the settings (or the hook) gave.
class TCustomFileDialog : public TPlatformFileDialog
{
public:
  using TPlatformFileDialog::TPlatformFileDialog;
  bool Execute() override;
};

// Makes the dialogs above for the framework's commands, runs the summary and zoom dialogs, and
// lets Exit close the main window.
void InstallFileDialogs();

} // namespace tsx
