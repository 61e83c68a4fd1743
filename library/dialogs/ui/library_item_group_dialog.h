#pragma once
// "Edit Group Category": picks one of the five categories from a list of their icons, for the
// library and item property dialogs. Placed beside the dialog that asked.
#include "platform/types.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QListWidget;

namespace tsx {

class TAfxBitBtn;

class TAfxLibraryItemGroup : public QDialog
{
  Q_OBJECT

public:
  // The offset from the caller's top-left is given at 96 dots per inch.
  TAfxLibraryItemGroup(QWidget* caller, const QString& prompt, int16_t group, TPoint offset);

  QLabel* LblInfo;
  QLabel* GroupLabel;
  QListWidget* GroupListBox;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // The category of the selected row; the one passed in while no row is selected.
  int16_t Group() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QWidget* Caller;
  int16_t GroupIn;
  TPoint Offset;
};

// Runs the dialog modally; answers the chosen category, or nothing after Cancel.
std::optional<int16_t> RunLibraryGroupDialog(QWidget* caller, const QString& prompt, int16_t group,
                                             TPoint offset);

// Row height of the category list: 34 at 96 dots per inch, never below 34.
constexpr int GroupRowHeight = 34;

} // namespace tsx
