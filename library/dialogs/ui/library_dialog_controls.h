#pragma once
// What the library dialogs do alike: captioned edits, the category's image with its title, and
// their modal run.
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

class QLabel;
class QLineEdit;
class QWidget;

namespace tsx {

QLabel* MakeDialogLabel(QWidget* parent, const char* name, const QString& caption, QRect place);
// The caption's label becomes the edit's buddy, so its accelerator focuses the edit.
QLineEdit* MakeCaptionedEdit(QWidget* parent, const char* name, const char* caption, int maxLength,
                             QRect captionPlace, QRect editPlace);
// The category's 32 x 32 image (none when the application has none) and the title beside it.
void ShowCategoryImage(QLabel& image, QLabel& title, int16_t category, const QString& titleText);

// Makes the form under the wait cursor, runs it modally and frees it; answers what `read` takes
// from the form after OK, nothing after Cancel.
template <class Make, class Read> auto RunLibraryDialog(Make make, Read read)
{
  using Form = std::remove_pointer_t<decltype(make())>;
  std::optional<std::decay_t<decltype(read(std::declval<Form&>()))>> result;
  QPointer<Form> form;
  {
    TWaitCursorScope wait;
    form = make();
  }
  if (form->exec() == mrOk && form) result = read(*form);
  delete form.data();
  return result;
}

} // namespace tsx
