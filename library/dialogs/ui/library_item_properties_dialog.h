#pragma once
// "Library Item Properties": an item's name, description and group. Edits a copy of the values
// and hands it back on OK.
#include "library/manager/library_views.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace tsx {

class TAfxBitBtn;

class TAfxLibraryItemProperties : public QDialog
{
  Q_OBJECT

public:
  explicit TAfxLibraryItemProperties(const TItemPropertiesEdit& values, QWidget* parent = nullptr);

  QLineEdit* TitleEdit;
  QLineEdit* DescEdit;
  QLabel* imgIcon;
  QLabel* lblIcon;
  TAfxBitBtn* BtnIcon;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  TItemPropertiesEdit Values() const;
  int16_t Group() const { return Group_; }
  void BtnIconClick();

private:
  void ShowGroup();
  int16_t Group_;
};

std::optional<TItemPropertiesEdit>
RunLibraryItemPropertiesDialog(const TItemPropertiesEdit& values);

} // namespace tsx
