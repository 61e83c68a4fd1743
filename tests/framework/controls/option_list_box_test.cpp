/*
 * Clicks the rows of a check list with the mouse and checks which clicks switch a check mark,
 * which ones merely select, and how a locked row refuses. The fixture answers message boxes itself
 * and keeps their texts, so a refusal shows up in messages_ without a dialog blocking the test.
 * Each OnClick is counted in clicks_.
 */
#include "framework/app/message_box.h"
#include "framework/controls/afx_option_list_box.h"

#include <QTest>
#include <gtest/gtest.h>

namespace tsx {
namespace {

class OptionListBoxTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // Every box must be a plain notice with OK alone; the checks run for each one shown.
    previous_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                            TMessageButtons buttons, int32_t, int, int) {
      messages_.push_back(text);
      EXPECT_EQ(kind, mkInformation);
      EXPECT_EQ(buttons, mbOK);
      return int16_t(mrOk);
    });
    for (const char* t : {"Select", "Zoom", "Pan"})
      list_.addItem(t);
    list_.resize(200, 100);
    list_.show();
    QObject::connect(&list_, &TAfxOptionListBox::OnClick, [this] { ++clicks_; });
  }
  void TearDown() override { SetMessageBoxHandler(previous_); }

  // x is measured in the viewport: 5 falls on the check box and 40 on the text.
  void ClickRow(int row, int x)
  {
    const QRect r = list_.visualItemRect(list_.item(row));
    QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
  }

  TAfxOptionListBox list_;
  std::vector<std::string> messages_;
  int clicks_ = 0;

private:
  TMessageBoxHandler previous_;
};

TEST_F(OptionListBoxTest, TheBoxTogglesAndTheTextOnlySelects)
{
  // -1 locks no row.
  list_.SetLockedIndex(-1);
  ClickRow(1, 40);
  EXPECT_EQ(list_.currentRow(), 1);
  EXPECT_FALSE(list_.Checked(1));
  ClickRow(2, 5);
  EXPECT_TRUE(list_.Checked(2));
  ClickRow(2, 5);
  EXPECT_FALSE(list_.Checked(2));
  EXPECT_EQ(clicks_, 3);
  EXPECT_FALSE(list_.CheckClick());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(OptionListBoxTest, TheLockedRowCannotBeSwitchedOff)
{
  // A row can be locked in two ways: the first round locks row 2 by its index, the second locks
  // row 0 through SetLockFirstItem with the index off.
  for (const bool lockFirst : {false, true}) {
    list_.SetLockFirstItem(lockFirst);
    list_.SetLockedIndex(lockFirst ? -1 : 2);
    const int row = lockFirst ? 0 : 2;
    list_.SetChecked(row, true);
    messages_.clear();
    ClickRow(row, 5);
    EXPECT_TRUE(list_.Checked(row));
    EXPECT_EQ(messages_, std::vector<std::string>{"You cannot disable this item"});
    ClickRow(row, 40); // the text still selects the row without a word
    EXPECT_EQ(messages_.size(), 1u);
  }
  // Two clicks in each of two rounds: the refused click is reported as well.
  EXPECT_EQ(clicks_, 4);
}

TEST_F(OptionListBoxTest, ADisabledListShowsNoCheckBoxes)
{
  list_.SetLockedIndex(-1);
  list_.SetChecked(0, true);
  // Counts the dark pixels in the 13 x 13 square where the box of row 0 belongs, 2 pixels in and
  // centred in height. Outline and cross both count, so zero means that no box was drawn at all.
  auto boxInk = [this] {
    const QImage image = list_.viewport()->grab().toImage();
    const QRect r = list_.visualItemRect(list_.item(0));
    const QRect box(r.left() + 2, r.top() + (r.height() - 13) / 2, 13, 13);
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        ink += image.pixelColor(x, y).lightness() < 100;
    return ink;
  };
  EXPECT_GT(boxInk(), 20);
  list_.setEnabled(false);
  EXPECT_EQ(boxInk(), 0);
  EXPECT_FALSE(list_.Checked(OptionListRows));
}

} // namespace
} // namespace tsx
