#pragma once
// The short strings in which the settings keep what the user left available: for a toolbar, or a
// menu that may be hidden as a whole, "1" or "0" for the whole and "-", then one "1" or "0" per
// item in order. Reading never fails: whatever is missing counts as available, and a string is
// read only as far as it is sound, so a damaged character never moves the items after it.
#include <string>
#include <vector>

namespace tsx {

struct TAvailability
{
  bool Whole = true;
  std::vector<bool> Items;
};

// With hasWhole false only the item digits are written.
std::string AvailabilityText(bool hasWhole, bool whole, const std::vector<bool>& items);

// Reads `itemCount` items. `separators` (empty, or one entry per item) marks items that carry no
// choice of their own: they stay available whatever their digit says. A toolbar string written
// with one digit per button only (separators left out) is recognised by its length and read
// button by button. A string with the whole's flag read where none is kept skips that flag.
TAvailability ReadAvailabilityText(const std::string& text, bool hasWhole, size_t itemCount,
                                   const std::vector<bool>& separators = {});

} // namespace tsx
