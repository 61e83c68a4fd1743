#pragma once
// The button row the display dialogs share: OK (which closes only once the dialog has checked and
// applied its choice), Cancel, Apply and Help.
class QBoxLayout;
class QDialog;

namespace tsx {

class TAfxBitBtn;

struct TApplyButtons
{
  TAfxBitBtn* OK;
  TAfxBitBtn* Cancel;
  TAfxBitBtn* Apply;
  TAfxBitBtn* Help;
};

TApplyButtons AddApplyButtons(QDialog& dialog, QBoxLayout& layout);

} // namespace tsx
