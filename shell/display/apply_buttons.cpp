/*
 * Builds the shared button row and appends it to the end of the given layout, so callers add their
 * own content first.
 */
#include "shell/display/apply_buttons.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/message_box.h"

#include <QBoxLayout>
#include <QDialog>

namespace tsx {

TApplyButtons AddApplyButtons(QDialog& dialog, QBoxLayout& layout)
{
  TApplyButtons b{MakeStyleButton(&dialog, "BtnOK", bkOK, "OK", {}),
                  MakeStyleButton(&dialog, "BtnCancel", bkCancel, "Cancel", {}),
                  MakeStyleButton(&dialog, "BtnApply", bkCustom, "&Apply", {}),
                  MakeStyleButton(&dialog, "BtnHelp", bkHelp, "&Help", {})};
  // Closing is left to the dialog's own handler, which calls accept() after its work.
  b.OK->SetModalResult(mrNone);
  auto* row = new QHBoxLayout;
  for (TAfxBitBtn* button : {b.OK, b.Cancel, b.Apply, b.Help})
    row->addWidget(button);
  layout.addLayout(row);
  return b;
}

} // namespace tsx
