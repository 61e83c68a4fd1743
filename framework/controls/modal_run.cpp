/*
 * Ties the deletion and the call of `after` to a local object's destructor, which runs on return
 * and on an exception alike.
 */
#include "framework/controls/modal_run.h"

#include <QDialog>
#include <QPointer>

namespace tsx {

int RunModalAndRelease(QDialog* dialog, const std::function<void()>& after)
{
  struct TRelease
  {
    QPointer<QDialog> dialog;
    const std::function<void()>& after;
    ~TRelease()
    {
      delete dialog.data();
      if (after) after();
    }
  } release{dialog, after};
  return dialog->exec();
}

} // namespace tsx
