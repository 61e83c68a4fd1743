#pragma once
// What the line and fill dialogs share around their forms: their buttons, one modal run (the
// wait cursor until the form shows, the help context of the mode, the hook told afterwards) and
// the default-settings mode held for the length of an Options Default command.
#include "framework/controls/afx_bit_btn.h"

#include <QRect>

#include <cstdint>
#include <memory>

class QDialog;
class QWidget;

namespace tsx {

TAfxBitBtn* MakeStyleButton(QWidget* parent, const char* name, TBitBtnKind kind,
                            const char* caption, QRect place);

// Runs the form modally with the help context of the current mode and frees it; answers its
// modal result. The form ends the wait cursor when it shows.
int RunStyleDialog(QDialog* form, int32_t helpContext, int32_t defaultsHelpContext);

// Sets EditingDefaultSettings while it lives; cleared in every case.
class TDefaultSettingsMode
{
public:
  TDefaultSettingsMode();
  ~TDefaultSettingsMode();
  TDefaultSettingsMode(const TDefaultSettingsMode&) = delete;
  TDefaultSettingsMode& operator=(const TDefaultSettingsMode&) = delete;
};

} // namespace tsx
