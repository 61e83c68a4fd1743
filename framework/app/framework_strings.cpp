/*
 * Keeps the replaceable words in one function-local table that is filled with the defaults on
 * first access. Reads return copies, so a caller's text doesn't change when an entry is replaced
 * later. The colour list stores indices into this table instead of names, so a replaced colour
 * name is found through the same lookup.
 */
#include "framework/app/framework_strings.h"

namespace tsx {

namespace {

// The position is the index that TFrameworkStringId and ColourList use: entry 3 is "Untitled",
// entry 37 "Custom...". Inserting or reordering shifts those meanings, and a list shorter than
// FrameworkStringCount would leave null pointers that cannot be assigned to a std::string.
const char* const DefaultStrings[FrameworkStringCount] = {
    "Load failed",
    "Save failed",
    "Verification failed",
    "Untitled",
    "File '",
    "' has been modified but not saved. Do you wish to save it now?",
    "doc",
    "Document files",
    "Insert File",
    "mm",
    "cm",
    "in",
    "Select the file to be opened then click on OK",
    "Enter the name to save the file as then click on OK",
    "Maximum number of views already open",
    "on ",
    "Page ",
    "Preview",
    "Choose the required print options then click on OK",
    "Toolbar",
    "Black",
    "Aqua",
    "Blue",
    "Dk Grey",
    "Magenta",
    "Dk Green",
    "Green",
    "Lt Grey",
    "Maroon",
    "Navy",
    "Olive",
    "Purple",
    "Red",
    "Silver",
    "Teal",
    "White",
    "Yellow",
    "Custom...",
};

std::array<std::string, FrameworkStringCount>& Table()
{
  // Filled on first use as well, so code that runs before the unit's initialisation (static
  // objects, tests) still reads the defaults.
  static std::array<std::string, FrameworkStringCount> table = [] {
    std::array<std::string, FrameworkStringCount> t;
    for (int i = 0; i < FrameworkStringCount; ++i) t[i] = DefaultStrings[i];
    return t;
  }();
  return table;
}

} // namespace

// Each row pairs a table index with its colour: 35 is "White", 27 is "Lt Grey". Entry 33,
// "Silver", has no row.
const std::array<TColourListRow, 16> ColourList = {{
    {20, RGB(0, 0, 0)},
    {35, RGB(255, 255, 255)},
    {22, RGB(0, 0, 255)},
    {21, RGB(0, 255, 255)},
    {26, RGB(0, 255, 0)},
    {36, RGB(255, 255, 0)},
    {32, RGB(255, 0, 0)},
    {24, RGB(255, 0, 255)},
    {29, RGB(0, 0, 128)},
    {34, RGB(0, 128, 128)},
    {25, RGB(0, 128, 0)},
    {30, RGB(128, 128, 0)},
    {28, RGB(128, 0, 0)},
    {31, RGB(128, 0, 128)},
    {23, RGB(128, 128, 128)},
    {27, RGB(192, 192, 192)},
}};

std::string FrameworkString(int index)
{
  if (index < 0 || index >= FrameworkStringCount) return {};
  return Table()[index];
}

void SetFrameworkString(int index, const std::string& text)
{
  if (index < 0 || index >= FrameworkStringCount) return;
  Table()[index] = text.substr(0, FrameworkStringCapacity);
}

void InitFrameworkStringsUnit()
{
  // Overwrites replacements too, so SetFrameworkString calls must come after this.
  for (int i = 0; i < FrameworkStringCount; ++i) Table()[i] = DefaultStrings[i];
}

} // namespace tsx
