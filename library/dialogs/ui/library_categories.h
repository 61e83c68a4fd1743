#pragma once
// The five library categories as the dialogs show them. Their list order swaps categories 1 and
// 2, so one swap turns a category into its row and a row back into its category.
#include "library/manager/library_manager.h"

#include <QString>

#include <cstdint>

class QImage;

namespace tsx {

// Also turns a row into its category. A value outside 0..4 becomes row 0 (General).
constexpr int16_t CategoryRow(int16_t category)
{
  if (category < 0 || category >= LibraryCategoryCount) return 0;
  return CategoryListOrder[size_t(category)];
}

// The names and images come from the application hook.
QString CategoryName(int16_t category);
QString LibraryGroupTitle(int16_t category);
QString SymbolGroupTitle(int16_t category);
// Nil when the application has none.
QImage* CategoryImage(int16_t category);

} // namespace tsx
