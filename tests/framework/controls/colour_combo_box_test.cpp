/*
 * Checks a combo box of colours: its entries, the row it picks for a colour set from code, and the
 * question it asks when the last entry is chosen by keyboard. The fixture puts a handler in place
 * of the colour dialog, so no window opens. A test fills answer_ before the key press to accept a
 * colour, or leaves it empty to cancel.
 */
#include "framework/app/framework_strings.h"
#include "framework/controls/afx_colour_combo_box.h"

#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace tsx {
namespace {

// Counts the colour dialogs opened and answers them with a colour, or cancels.
class ColourComboBoxTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // The colour goes both ways: it arrives as the one offered and is overwritten only when the
    // answer is true. The handler captures the fixture, so TearDown has to take it out again.
    previous_ = SetColourDialogHandler([this](TColor& colour) {
      ++dialogs_;
      offered_ = colour;
      if (!answer_) return false;
      colour = *answer_;
      return true;
    });
  }
  void TearDown() override { SetColourDialogHandler(previous_); }

  int dialogs_ = 0;
  TColor offered_ = clNone;
  std::optional<TColor> answer_;

private:
  TColourDialogHandler previous_;
};

TEST_F(ColourComboBoxTest, EntriesFollowTheColourListWithCustomLast)
{
  TAfxColourComboBox box;
  ASSERT_EQ(box.count(), 17);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(box.EntryColour(i), ColourList[size_t(i)].colour);
    EXPECT_EQ(box.EntryName(i).toStdString(), FrameworkString(ColourList[size_t(i)].nameIndex));
    // The item text stays empty, so a name has to be read through EntryName.
    EXPECT_TRUE(box.itemText(i).isEmpty());
  }
  EXPECT_EQ(box.EntryName(16), "Custom...");
  EXPECT_EQ(box.CustomColour(), RGB(255, 255, 255));
  EXPECT_EQ(TAfxColourComboBox(nullptr, false).count(), 16);
}

TEST_F(ColourComboBoxTest, SetColourSelectsTheRowOrTheCustomEntry)
{
  TAfxColourComboBox box;
  box.SetColour(RGB(255, 0, 0));
  EXPECT_EQ(box.currentIndex(), 6);
  EXPECT_EQ(box.SelectedColor(), RGB(255, 0, 0));
  box.SetColour(RGB(1, 2, 3));
  EXPECT_EQ(box.currentIndex(), CustomColourEntry);
  EXPECT_EQ(box.CustomColour(), RGB(1, 2, 3));
  EXPECT_EQ(box.SelectedColor(), RGB(1, 2, 3));
  EXPECT_EQ(box.EntryColour(CustomColourEntry), RGB(1, 2, 3));
  EXPECT_EQ(dialogs_, 0);

  TAfxColourComboBox noCustom(nullptr, false);
  // Blue selects a row first, so the -1 below shows that a colour outside the list clears the
  // selection while SelectedColor still answers it.
  noCustom.SetColour(RGB(0, 0, 255));
  noCustom.SetColour(RGB(1, 2, 3));
  EXPECT_EQ(noCustom.currentIndex(), -1);
  EXPECT_EQ(noCustom.SelectedColor(), RGB(1, 2, 3));
}

TEST_F(ColourComboBoxTest, ChoosingCustomAsksForAColourAndCancelChangesNothing)
{
  TAfxColourComboBox box;
  box.show();
  // Row 15 is the last of the list, so one Down lands on entry 16, the custom one.
  box.SetColour(ColourList[15].colour);
  QTest::keyClick(&box, Qt::Key_Down); // onto "Custom..."
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(offered_, RGB(255, 255, 255));
  EXPECT_EQ(box.SelectedColor(), ColourList[15].colour);

  box.setCurrentIndex(15);
  answer_ = RGB(10, 20, 30);
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.SelectedColor(), RGB(10, 20, 30));
  EXPECT_EQ(box.CustomColour(), RGB(10, 20, 30));

  QTest::keyClick(&box, Qt::Key_Up); // a row of the list
  EXPECT_EQ(box.SelectedColor(), ColourList[15].colour);
  EXPECT_EQ(dialogs_, 2);
}

} // namespace
} // namespace tsx
