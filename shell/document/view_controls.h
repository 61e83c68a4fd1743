#pragma once
// The main window's menu items and toolbar buttons that follow the active view: the commands on
// the selection, the layer buttons and the active-layer box, the grid buttons, Quick Draw and
// Undo. Items not on the menu yet and unregistered buttons are skipped.
#include "shell/main_window/command_numbers.h"

#include <cstdint>
#include <vector>

namespace tsx {

struct TSelectionFacts;

// When an item that follows the selection is enabled.
enum class TEnableRule : uint8_t {
  NotEmpty,
  NotEmptyOrBillOfMaterials,
  Always,
  MoreThanOne,
  AnyGroup,
  AnyText,
  AnyUnlocked,
  AnyLocked,
  AnySymbol,
};

bool EnableRuleHolds(TEnableRule rule, const TSelectionFacts& facts, bool notEmpty, uint8_t mode);

struct TItemState
{
  const char* Name;
  bool Enabled;
};
// Every main-menu item that follows the selection, and whether it is enabled for this selection
// in this view mode. In bill-of-materials mode the drawing's editing commands stay disabled.
std::vector<TItemState> SelectionItemStates(const TSelectionFacts& facts, bool notEmpty,
                                            uint8_t mode);

// The active-layer box's entries are these layers, in this order.
constexpr int ActiveLayerBoxLayers[] = {1, 2, 4, 8, 9, 11, 13, 14, 15};
// The entry the box shows, kept for when the box is made again; -1 before any.
extern int ActiveLayerBoxEntry;

} // namespace tsx
