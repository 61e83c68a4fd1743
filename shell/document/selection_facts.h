#pragma once
// What the commands that follow the selection need to know about it.
#include <cstddef>
#include <vector>

namespace tsx {

class TAfxDocumentObj;

struct TSelectionFacts
{
  size_t Count = 0;
  bool AnyLocked = false;
  bool AnyUnlocked = false;
  bool AnyGroup = false;
  bool AnySymbol = false;
  bool AnyText = false;
};

TSelectionFacts SelectionFactsOf(const std::vector<TAfxDocumentObj*>& selection);

// True when the active view's selection holds a component symbol that contains at least one pad.
bool SymbolSelectionHasPads();

} // namespace tsx
