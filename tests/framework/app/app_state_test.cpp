/*
 * Checks a count of shown dialogs, a busy mark held by a scope object, and the ampersand rules of
 * menu texts. The count and the mark are global, so their tests reset them first.
 */
#include "framework/app/command_busy.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/menu_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tsx {
namespace {

TEST(DialogCounterTest, NeverBelowZero)
{
  ShownDialogCount = 0;
  NoteDialogShown();
  NoteDialogShown();
  NoteDialogHidden();
  EXPECT_EQ(ShownDialogCount, 1);
  NoteDialogHidden();
  // One hide more than there were shows: the count stays at 0.
  NoteDialogHidden();
  EXPECT_EQ(ShownDialogCount, 0);
}

TEST(CommandBusyTest, ScopeClearsTheMarkWhenAnExceptionPasses)
{
  ClearCommandBusy();
  try {
    // Unwinding destroys the scope before the handler is entered.
    TCommandBusyScope busy;
    EXPECT_TRUE(IsCommandBusy());
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(IsCommandBusy());
}

TEST(MenuTextTest, Ampersands)
{
  EXPECT_EQ(DoubleAmpersands("R&D & Co"), "R&&D && Co");
  EXPECT_EQ(StripAmpersands("&File &&"), "File ");
  // Stripping does not undo doubling: "a&b" becomes "a&&b", then "ab".
  EXPECT_EQ(StripAmpersands(DoubleAmpersands("a&b")), "ab");
}

TEST(MenuTextTest, StripAcceleratorsShowsTheTextAsTheMenuDoes)
{
  // In "&&&File" the first pair gives one "&" and the third is dropped as the accelerator mark.
  const struct
  {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Save &As...", "Save As..."}, {"&&", "&"}, {"R&&D", "R&D"}, {"&&&File", "&File"},
      {"trailing&", "trailing"},     {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StripAccelerators(c.text), c.shown);
  }
}

} // namespace
} // namespace tsx
