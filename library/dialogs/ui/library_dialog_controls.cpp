/*
 * Builds labels and captioned edits that belong to the given parent, and shows a category's image
 * beside its title.
 */
#include "library/dialogs/ui/library_dialog_controls.h"

#include "library/dialogs/ui/library_categories.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace tsx {

QLabel* MakeDialogLabel(QWidget* parent, const char* name, const QString& caption, QRect place)
{
  auto* label = new QLabel(caption, parent);
  // Captions that no code looks up pass null and keep Qt's empty object name.
  if (name) label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

QLineEdit* MakeCaptionedEdit(QWidget* parent, const char* name, const char* caption, int maxLength,
                             QRect captionPlace, QRect editPlace)
{
  QLabel* label = MakeDialogLabel(parent, nullptr, QString::fromLatin1(caption), captionPlace);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(maxLength);
  edit->setGeometry(editPlace);
  label->setBuddy(edit);
  return edit;
}

void ShowCategoryImage(QLabel& image, QLabel& title, int16_t category, const QString& titleText)
{
  const QImage* picture = CategoryImage(category);
  // Without a picture an empty pixmap is set, which removes the image of a category shown earlier.
  image.setPixmap(picture ? QPixmap::fromImage(*picture) : QPixmap());
  title.setText(titleText);
}

} // namespace tsx
