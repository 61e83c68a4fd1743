#pragma once
// The message box as a dialog of the framework's buttons, and the handler that makes every
// ShowMessageBox call show it.
#include "framework/app/message_box.h"
#include "framework/controls/button_face.h"

#include <QDialog>
#include <memory>
#include <string>

namespace tsx {

// Read by every box; the application sets both at start-up.
extern bool MessageBoxGlyphs;
extern TButtonStyle MessageBoxButtonStyle;

// The close box (or Alt+F4) answers Cancel; Escape closes it only through a cancel button.
class TAfxMessageForm : public QDialog
{
  Q_OBJECT

public:
  TAfxMessageForm();
  void reject() override;

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Sizes and positions are in pixels at 96 dots per inch.
std::unique_ptr<TAfxMessageForm> BuildMessageForm(const std::string& text, TMessageKind kind,
                                                  TMessageButtons buttons);

// Shows a built box modally; a left or top of 0 or more replaces its computed position.
int16_t RunMessageForm(TAfxMessageForm& form, int32_t helpContext, int left, int top);

// Makes the dialog the handler of ShowMessageBox.
void InstallMessageBoxDialogs();

} // namespace tsx
