/*
 * Checks which texts pass as whole and as decimal numbers, and that a refused text brings up one
 * error message. The fixture answers the message box itself and records its text, so no dialog
 * waits for a user.
 */
#include "framework/app/number_fields.h"

#include "framework/app/message_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace tsx {
namespace {

class NumberFieldsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    previous_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                            TMessageButtons buttons, int32_t, int, int) {
      shown_.push_back(text);
      EXPECT_EQ(kind, mkError);
      EXPECT_EQ(buttons, mbCancel);
      return int16_t(mrCancel);
    });
  }
  // The handler holds a pointer to this fixture, so it must be gone before the fixture is.
  void TearDown() override { SetMessageBoxHandler(previous_); }

  std::vector<std::string> shown_;
  TMessageBoxHandler previous_;
};

TEST_F(NumberFieldsTest, WholeNumbers)
{
  EXPECT_TRUE(ValidateWholeNumber("007", "width"));
  EXPECT_TRUE(shown_.empty());
  for (const char* bad : {"", "-1", "+1", " 1", "1 ", "1.0", "1a"}) {
    // Emptied before each text, so the size of 1 counts that text's message alone.
    shown_.clear();
    EXPECT_FALSE(ValidateWholeNumber(bad, "width")) << bad;
    ASSERT_EQ(shown_.size(), 1u) << bad;
    EXPECT_EQ(shown_[0], "Invalid width. Please enter a valid number.");
  }
}

TEST_F(NumberFieldsTest, DecimalNumbers)
{
  // The point may come first or last, and leading zeros are accepted.
  for (const char* good : {"12.", ".5", "007", "3.25"})
    EXPECT_TRUE(ValidateDecimalNumber(good, "x"));
  EXPECT_TRUE(shown_.empty());
  // At least one digit and at most one point are required; signs, spaces and exponents are
  // refused.
  for (const char* bad : {"", ".", "1.2.3", "-1", " 1", "1e3"}) {
    shown_.clear();
    EXPECT_FALSE(ValidateDecimalNumber(bad, "size")) << bad;
    EXPECT_EQ(shown_.size(), 1u) << bad;
  }
}

} // namespace
} // namespace tsx
