#pragma once
// The program-wide three-dimensional-controls setting as the dialogs apply it. Qt's style draws
// every control in the desktop's own look, so applying it changes nothing on screen; the flag and
// the calls stay so that dialogs and settings read as everywhere else.
class QWidget;

namespace tsx {

// Every dialog calls it when shown.
void ApplyCtl3D(QWidget* form);
// The look of the open, save and printer dialogs: true only under the new look without
// GetVersionEx.
bool CommonDialogCtl3D();
// Notifications around the colour dialog of the line and fill style dialogs.
void ColourDialogOpening(QWidget* dialog);
void ColourDialogAccepted(QWidget* dialog);

} // namespace tsx
