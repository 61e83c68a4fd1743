#pragma once
// The framework's replaceable user-visible words: failure captions, the untitled name, the
// save-changes question, file-type words, print texts and colour names.
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <string>

namespace tsx {

constexpr int FrameworkStringCount = 38;
constexpr size_t FrameworkStringCapacity = 64;

enum TFrameworkStringId : int {
  fsLoadFailed = 0,
  fsSaveFailed = 1,
  fsVerificationFailed = 2,
  fsUntitled = 3,
  fsSaveQuestionStart = 4,
  fsSaveQuestionEnd = 5,
  fsDefaultExtension = 6,
  fsDocumentFiles = 7,
  fsInsertFile = 8,
  fsOpenPrompt = 12,
  fsSavePrompt = 13,
  fsMaxViews = 14,
  fsPrinterOn = 15,
  fsPage = 16,
  fsPreview = 17,
  fsPrintPrompt = 18,
  fsToolbar = 19,
  fsCustomColour = 37,
};

// A copy of the entry; an index outside 0..37 answers an empty text.
std::string FrameworkString(int index);
// Replaces the entry; a longer text is cut to 64 characters.
void SetFrameworkString(int index, const std::string& text);
// Fills all entries with the English defaults; runs before any other framework code.
void InitFrameworkStringsUnit();

struct TColourListRow
{
  uint8_t nameIndex;
  TColor colour;
};
// The colour list shown by the framework's colour combo box, in its order.
extern const std::array<TColourListRow, 16> ColourList;

} // namespace tsx
