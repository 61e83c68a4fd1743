#include "drawing/shapes/ui/style_dialog_runs.h"

#include "drawing/shapes/style_settings.h"
#include "framework/app/afx_hook.h"
#include "framework/app/progress.h"
#include "framework/controls/help_context.h"

#include <QDialog>
#include <QPointer>

namespace tsx {

TAfxBitBtn* MakeStyleButton(QWidget* parent, const char* name, TBitBtnKind kind,
                            const char* caption, QRect place)
{
  auto* b = new TAfxBitBtn(parent);
  b->setObjectName(name);
  b->SetKind(kind);
  b->setText(QString::fromLatin1(caption));
  b->setGeometry(place);
  return b;
}

int RunStyleDialog(QDialog* form, int32_t helpContext, int32_t defaultsHelpContext)
{
  QPointer<QDialog> guard(form);
  SetHelpContext(form,
                 ShapeStyleState().EditingDefaultSettings ? defaultsHelpContext : helpContext);
  const int result = form->exec();
  ShowStatusText("");
  delete guard.data();
  ApplicationHook().ObjectEdited();
  return result;
}

TDefaultSettingsMode::TDefaultSettingsMode()
{
  ShapeStyleState().EditingDefaultSettings = true;
}
TDefaultSettingsMode::~TDefaultSettingsMode()
{
  ShapeStyleState().EditingDefaultSettings = false;
}

} // namespace tsx
