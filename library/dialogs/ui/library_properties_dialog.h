#pragma once
// "Library Properties": a library's title, author, description and category, with its file name
// shown. Edits a copy of the values and hands it back on OK.
#include "library/manager/library_views.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace tsx {

class TAfxBitBtn;

// The description's edit takes fewer characters than the file could hold.
constexpr int LibraryDescriptionEditLength = 160;

class TAfxLibraryProperties : public QDialog
{
  Q_OBJECT

public:
  // Shown centred over the library's window when it has one.
  TAfxLibraryProperties(const TLibraryPropertiesEdit& values, QWidget* libraryWindow,
                        QWidget* parent = nullptr);

  QLabel* LblFileName;
  QLineEdit* TitleEdit;
  QLineEdit* AuthorEdit;
  QLineEdit* DescEdit;
  QLabel* imgIcon;
  QLabel* lblIcon;
  TAfxBitBtn* BtnIcon;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // The values as the controls give them.
  TLibraryPropertiesEdit Values() const;
  int16_t Category() const { return Category_; }
  void BtnIconClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowCategory();
  QWidget* LibraryWindow;
  int16_t Category_;
  std::string FileName;
};

// Runs the dialog modally; the values after OK, nothing after Cancel.
std::optional<TLibraryPropertiesEdit>
RunLibraryPropertiesDialog(const TLibraryPropertiesEdit& values, QWidget* libraryWindow);

} // namespace tsx
