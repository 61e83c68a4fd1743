#pragma once
// How the framework's dialogs look and what their buttons and owner-drawn lists share: the
// once-per-form adjustment of the desktop's dialog look (installed as the framework's shell-look
// handler), the Close role of a dialog button, and the text set-up of owner-drawn list items.
#include <QString>

class QWidget;

namespace tsx {

class TAfxBitBtn;
class TCanvas;

// A form's or control's tag (the integer the framework's controls keep, or the "Tag" property
// of a plain Qt widget); 0 when it has none.
int WidgetTag(const QWidget* widget);
void SetWidgetTag(QWidget* widget, int tag);

// The tag a form takes once the look has been applied to it.
constexpr int ShellLookAppliedTag = -1927;

// Adjusts the form's controls to the desktop's dialog look, once per form.
void ApplyShellLookToForm(QWidget* form);
// Makes ApplyShellLook (and so every dialog's ApplyDialogLook) run ApplyShellLookToForm.
void InstallShellLook();

// What every framework dialog does when it shows and hides, for dialogs that don't do it in
// their own handlers: on showing, centre over the main window (when asked), take the dialog look
// and count as shown; on hiding, count as hidden again.
void ManageDialogShowing(QWidget& dialog, bool centre = true);

// Turns the button into a Close button, keeping its default and cancel roles.
void MakeCloseButton(TAfxBitBtn& button);

// The canvas of the owner-drawn item being drawn, and its text set-up: black, no background.
void SetOwnerDrawCanvas(TCanvas* canvas);
void PrepareOwnerDrawText();

} // namespace tsx
