#pragma once
// A list with a check box in every row; a click on the box toggles it, a click on the text only
// selects the row. One row can be locked so that it cannot be switched off.
#include "framework/controls/afx_edits.h"

#include <array>
#include <cstdint>

class QPainter;

namespace tsx {

constexpr int OptionListRows = 100;

// The 13 x 13 box of an option row with its top-left at the point, crossed when checked, in the
// painter's pen.
void DrawOptionCheckBox(QPainter& painter, QPoint at, bool checked);

class TAfxOptionListBox : public TAfxListBox
{
  Q_OBJECT

public:
  explicit TAfxOptionListBox(QWidget* parent = nullptr);

  bool CheckClick() const { return checkClick_; }
  // A click handler clears it to keep the row's box as it is.
  void SetCheckClick(bool on) { checkClick_ = on; }
  bool LockFirstItem() const { return lockFirstItem_; }
  void SetLockFirstItem(bool on) { lockFirstItem_ = on; }
  // -1, or an index that matches no row, locks none.
  int16_t LockedIndex() const { return lockedIndex_; }
  void SetLockedIndex(int16_t index) { lockedIndex_ = index; }
  // Rows past the hundredth have no check box state and read unchecked.
  bool Checked(int row) const;
  void SetChecked(int row, bool on);

signals:
  // The list's normal click, sent for every click on a row before its box toggles.
  void OnClick();

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  void Click();

  bool checkClick_ = false;
  bool lockFirstItem_ = false;
  int16_t lockedIndex_ = 0;
  std::array<bool, OptionListRows> checked_{};
};

} // namespace tsx
